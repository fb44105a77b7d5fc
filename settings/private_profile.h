#pragma once

#include <cstddef>
#include <string>

namespace sorbane {

// The INI layer: the program's stand-ins for the Windows private-profile
// functions GetPrivateProfileStringA and WritePrivateProfileStringA.
// Section names, keys, values and defaults are the program's strings (UTF-8);
// the file holds 8-bit Windows-1252 text (see cp1252.h), or UTF-16 text when
// it begins with the UTF-16 LE byte-order mark, which it keeps through every
// write (profile_encoding.h). File names go to the operating system
// unchanged; a relative name is relative to the current directory at each
// call.
//
// The file, as these functions see it:
// - Lines end with CR LF, LF alone or CR alone; a line is characters, any
//   character (NUL included) may appear in it. A UTF-8 byte-order mark is not
//   special: its bytes belong to the first line.
// - Blanks are space, tab and vertical tab.
// - A line whose first character after blanks is "[" is a section header; the
//   section's name runs to the first "]" (or the line's end), blanks trimmed;
//   text after "]" is ignored. Lines before the first header belong to no
//   section. A section runs to the next header line.
// - A line whose first character after blanks is ";" is a comment ("#" is not).
// - Any other line that holds "=" is a key line: the key is the text before the
//   first "=", the value the text after it, both with blanks trimmed. A line
//   without "=" is no key.
// - Section names and keys match without regard to the case of ASCII letters.
//   Only the first section of a repeated name is searched, and in it the first
//   of repeated keys counts.

// The most characters that ReadProfileString returns (a buffer of 2048 with
// its terminating NUL, in the Windows function).
inline constexpr std::size_t kMaxProfileValueLength = 2047;

// GetPrivateProfileStringA. Reads the file afresh; the value of the key in the
// section, blanks trimmed and then, if it has at least two characters and
// begins and ends with the same quote (double or single), that one pair of
// quotes removed; cut to its first max_length characters. A lone surrogate
// of a UTF-16 file reads as U+FFFD.
// When the file (or anything that is not a readable regular file at that
// name), the section or the key is missing, the result is the default with its
// trailing spaces removed, cut to its first max_length characters (code
// points). A section or key that Windows-1252 cannot hold matches nothing.
// Never fails.
std::string ReadProfileString(const std::string& section, const std::string& key,
                              const std::string& default_value, const std::string& file_name,
                              std::size_t max_length = kMaxProfileValueLength);

// WritePrivateProfileStringA. Sets the key in the section to the value and
// returns true, or returns false when the file could not be written (errno
// tells why), the file being then unchanged.
// - An existing key (the one that ReadProfileString would read) keeps its line,
//   its place and its spelling: its line becomes key=value CR LF, the key as
//   spelt in the file (trimmed), so blanks around "=", the indentation and the
//   old line end go.
// - A new key goes in a line key=value CR LF right after the last key line of
//   its section (comment and other lines below it stay below), or right after
//   the header when the section holds no key line. A CR LF is added first when
//   that line is the file's last one and has no line end.
// - A missing section is appended at the end of the file as "[section]" CR LF
//   and the key's line, with no blank line before it; a CR LF is added first
//   when the file is not empty and does not end with a line end.
// - The file is created when missing. Every other byte of the file is kept
//   exactly. The value is written exactly as given (no quotes added, no blanks
//   trimmed); in a Windows-1252 file, its characters that Windows-1252 cannot
//   hold are written as "?"; in a UTF-16 file, every character is written,
//   and what is not valid UTF-8 as U+FFFD (utf8_codec.h, ValidUtf8).
// - The file is replaced as a whole (atomic_file.h): on disk it is always the
//   old file or the new one. A file without write permission, a folder that
//   may not be written, a path that names a folder: false.
// - Names and values that the file could not give back as written are refused
//   (false, errno EINVAL, nothing written): a CR or LF in the section, key or
//   value; a section name with "]"; a key with "="; a key that begins with ";"
//   or "["; a section or key with blanks at either end; a section or key that
//   Windows-1252 cannot hold (whatever the file's encoding, as the program's
//   names are 8-bit).
bool WriteProfileString(const std::string& section, const std::string& key,
                        const std::string& value, const std::string& file_name);

// The two functions above on a file's bytes in memory (nullptr: no file).
// ReadProfileText gives what ReadProfileString gives for that file;
// WriteProfileText sets `out` to the file that WriteProfileString would write
// and returns true, or returns false (errno EINVAL) for what it refuses.
std::string ReadProfileText(const std::string* text, const std::string& section,
                            const std::string& key, const std::string& default_value,
                            std::size_t max_length = kMaxProfileValueLength);
bool WriteProfileText(const std::string* text, const std::string& section, const std::string& key,
                      const std::string& value, std::string& out);

}  // namespace sorbane
