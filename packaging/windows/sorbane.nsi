; The Windows setup program: sorbane.exe and its help document under Program
; Files, a Start-menu shortcut that starts the program in the user's own
; folder %APPDATA%\Sorbane (where the settings file SorbaneV310.ini can be
; written), an entry in Add/Remove Programs, and an uninstaller that removes
; every file that the setup and the program made.
;
; makensis -DVERSION=3.10 -DPROGRAM=sorbane.exe -DHELP=sorbane.chm
;          -DOUTFILE=sorbane-3.10-setup.exe sorbane.nsi

!ifndef VERSION | PROGRAM | HELP | OUTFILE
  !error "VERSION, PROGRAM, HELP and OUTFILE must be defined"
!endif

Unicode true
; The 64-bit stub: the program is 64-bit, and so is everything it installs.
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"

!define APP_NAME "Sorbane"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Sorbane"
!define SETTINGS_FILE "SorbaneV310.ini"

Name "${APP_NAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${APP_NAME}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
BrandingText "${APP_NAME} ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1036 "ProductName" "${APP_NAME}"
VIAddVersionKey /LANG=1036 "FileDescription" "Installation de ${APP_NAME}"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "LegalCopyright" "Sorbane"

!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartFromShortcut
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

Function .onInit
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

; The finish page starts the program as the shortcut does, in the user's folder.
Function StartFromShortcut
  ExecShell "open" "$SMPROGRAMS\${APP_NAME}.lnk"
FunctionEnd

Section "Sorbane"
  SetOutPath "$INSTDIR"
  File "/oname=sorbane.exe" "${PROGRAM}"
  File "/oname=sorbane.chm" "${HELP}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The shortcut and the settings folder belong to the user who installs.
  SetShellVarContext current
  CreateDirectory "$APPDATA\${APP_NAME}"
  ; A shortcut takes $OUTDIR as its working folder. The variable is kept
  ; unexpanded, so that the shortcut starts in the folder of whoever uses it.
  StrCpy $OUTDIR "%APPDATA%\${APP_NAME}"
  CreateShortcut "$SMPROGRAMS\${APP_NAME}.lnk" "$INSTDIR\sorbane.exe" "" \
    "$INSTDIR\sorbane.exe" 0 SW_SHOWNORMAL "" "Simulation de tirages de numéros"
  SetOutPath "$INSTDIR"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${APP_NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\sorbane.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; Kilobytes, as Add/Remove Programs shows them.
  SectionGetSize 0 $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  Delete "$INSTDIR\sorbane.exe"
  Delete "$INSTDIR\sorbane.chm"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  SetShellVarContext current
  Delete "$SMPROGRAMS\${APP_NAME}.lnk"
  ; The settings file that the program wrote, and the new files that a save
  ; cut short left beside it, then the folder if nothing else is left in it.
  Delete "$APPDATA\${APP_NAME}\${SETTINGS_FILE}"
  Delete "$APPDATA\${APP_NAME}\.${SETTINGS_FILE}.tmp-*"
  RMDir "$APPDATA\${APP_NAME}"

  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
