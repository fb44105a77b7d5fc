# Cross-building for 64-bit Windows with Debian's MinGW-w64 (the "posix"
# thread model, which std::thread and std::mutex need). Everything the C++
# runtime brings is linked in, so the programs run on a bare Windows with
# nothing beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Wide-character Windows API throughout. The program's wide entry point
# (wWinMain) needs -municode on its own link line; the test programs keep
# GoogleTest's main().
add_compile_definitions(UNICODE _UNICODE)
set(SORBANE_WINDOWS_ENTRY_OPTIONS -municode -mwindows)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Programs built here run under Wine (tests, the help tables at build time).
find_program(SORBANE_WINE NAMES wine wine64)
if(SORBANE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${SORBANE_WINE})
endif()
