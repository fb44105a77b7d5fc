/*
 * Tests the INI layer that reads and writes single values in files whose bytes are Windows-1252,
 * while the strings passed in and returned are UTF-8. ReadProfileString must find the first
 * matching section and key, trim blanks, strip one matching pair of quotes, cut the value at 2047
 * characters, and return the default when nothing readable is found. WriteProfileString must
 * change only the bytes it concerns, put new keys and sections at fixed places, and refuse with
 * EINVAL anything that could not be read back. Every test works in its own TempDir, and the tests
 * rely on each call reading the file afresh.
 */
#include "private_profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "cp1252.h"
#include "test_files.h"

namespace sorbane {
namespace {

using namespace std::string_literals;
using testing::Escaped;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// ---------------------------------------------------------------- reading

struct ReadCase {
  const char* name;
  std::optional<std::string> file;  // nullopt: no file
  std::string section;
  std::string key;
  // Passed as the fallback; when it is used, the expected result shows its trailing spaces
  // removed.
  std::string default_value;
  std::string expected;
};

// Each case writes its file bytes exactly as given and then asks for one section and key. Together
// the cases show the reader's rules. ASCII letters match in any case, but accented letters do not.
// Only the first section of a name counts. A line is a header only when its first non-blank
// character is [. A line starting with ; is skipped. Blanks are space, tab and vertical tab, but
// not form feed. One matching pair of quotes is stripped after trimming.
const std::vector<ReadCase> kReadCases = {
    // The default: no file, no section, no key; trailing spaces removed.
    {"no file", std::nullopt, "S", "k", "def", "def"},
    {"empty file", "", "S", "k", "def", "def"},
    {"no section", "[T]\r\nk=v\r\n", "S", "k", "def", "def"},
    {"no key", "[S]\r\nj=v\r\n", "S", "k", "def", "def"},
    {"default trailing spaces removed", std::nullopt, "S", "k", "  d e f   ", "  d e f"},
    {"default trailing tab kept", std::nullopt, "S", "k", "def\t", "def\t"},
    {"default all spaces", std::nullopt, "S", "k", "   ", ""},
    {"empty default", "[S]\r\n", "S", "k", "", ""},

    // Plain lines.
    {"simple", "[S]\r\nk=v\r\n", "S", "k", "def", "v"},
    {"no final line end", "[S]\r\nk=v", "S", "k", "def", "v"},
    {"empty value is not the default", "[S]\r\nk=\r\n", "S", "k", "def", ""},
    {"only blanks after =", "[S]\r\nk= \t \r\n", "S", "k", "def", ""},
    {"value holding =", "[S]\r\nk=a=b\r\n", "S", "k", "def", "a=b"},
    {"key holding blanks", "[S]\r\nmy key=v\r\n", "S", "my key", "def", "v"},
    {"among other keys", "[S]\r\na=1\r\nk=2\r\nb=3\r\n", "S", "k", "def", "2"},
    {"in second section", "[T]\r\nk=1\r\n[S]\r\nk=2\r\n", "S", "k", "def", "2"},
    {"key of another section", "[T]\r\nk=v\r\n[S]\r\nj=w\r\n", "S", "k", "def", "def"},

    // Case.
    {"section case", "[tform1]\r\nEdit1_Text=x\r\n", "TForm1", "Edit1_Text", "def", "x"},
    {"key case", "[TForm1]\r\nEDIT1_TEXT=x\r\n", "TForm1", "edit1_text", "def", "x"},
    {"accented letters are not folded", "[S]\r\ncl\xC9=x\r\n", "S", "clé", "def", "def"},
    {"accented key", "[S]\r\ncl\xE9=x\r\n", "S", "clé", "def", "x"},

    // Section headers.
    {"header blanks", "  \t[  S \t ]  \r\nk=v\r\n", "S", "k", "def", "v"},
    {"text after ]", "[S] ; comment ]\r\nk=v\r\n", "S", "k", "def", "v"},
    {"name to first ]", "[S]x]\r\nk=v\r\n", "S", "k", "def", "v"},
    {"no ]", "[S  \r\nk=v\r\n", "S", "k", "def", "v"},
    {"header holding a key", "[S]k=v\r\n", "S", "k", "def", "def"},
    {"name with blanks inside", "[ my section ]\r\nk=v\r\n", "my section", "k", "def", "v"},
    {"empty name", "[]\r\nk=v\r\n", "", "k", "def", "v"},
    {"a key line is not a header", "x[S]\r\nk=v\r\n", "S", "k", "def", "def"},
    {"text before first header", "k=v\r\n[S]\r\n", "S", "k", "def", "def"},
    {"before first header, empty name", "k=v\r\n[S]\r\n", "", "k", "def", "def"},
    {"only first section", "[S]\r\na=1\r\n[T]\r\n[s]\r\nk=2\r\n", "S", "k", "def", "def"},
    {"first section searched", "[S]\r\nk=1\r\n[S]\r\nk=2\r\n", "S", "k", "def", "1"},

    // Comments and lines without "=".
    {"comment", "[S]\r\n;k=v\r\n", "S", "k", "def", "def"},
    {"indented comment", "[S]\r\n \t;k=v\r\n", "S", "k", "def", "def"},
    {"comment then key", "[S]\r\n;k=v\r\nk=w\r\n", "S", "k", "def", "w"},
    {"# is no comment", "[S]\r\n#k=v\r\n", "S", "#k", "def", "v"},
    {"# key is not k", "[S]\r\n#k=v\r\n", "S", "k", "def", "def"},
    {"; after the key's start", "[S]\r\nk;=v\r\n", "S", "k;", "def", "v"},
    {"line without =", "[S]\r\nk\r\n", "S", "k", "def", "def"},
    {"line without = then key", "[S]\r\nk\r\nk=v\r\n", "S", "k", "def", "v"},
    {"commented header", "[S]\r\n;[T]\r\nk=v\r\n", "S", "k", "def", "v"},

    // Blanks.
    {"blanks trimmed", "[S]\r\n \t\vk \t\v= \t\v v  v \t\v\r\n", "S", "k", "def", "v  v"},
    {"form feed is no blank", "[S]\r\n\fk=v\r\n", "S", "k", "def", "def"},
    {"form feed kept in value", "[S]\r\nk=\fv\f\r\n", "S", "k", "def", "\fv\f"},
    {"empty key", "[S]\r\n =v\r\n", "S", "", "def", "v"},

    // Quotes.
    {"double quotes", "[S]\r\nk=\"v\"\r\n", "S", "k", "def", "v"},
    {"single quotes", "[S]\r\nk='v'\r\n", "S", "k", "def", "v"},
    {"quotes after trimming", "[S]\r\nk=  \" v \"  \r\n", "S", "k", "def", " v "},
    {"one pair only", "[S]\r\nk=\"\"v\"\"\r\n", "S", "k", "def", "\"v\""},
    {"mixed quotes kept", "[S]\r\nk=\"v'\r\n", "S", "k", "def", "\"v'"},
    {"mixed quotes kept 2", "[S]\r\nk='v\"\r\n", "S", "k", "def", "'v\""},
    {"opening quote only", "[S]\r\nk=\"v\r\n", "S", "k", "def", "\"v"},
    {"closing quote only", "[S]\r\nk=v\"\r\n", "S", "k", "def", "v\""},
    {"lone double quote", "[S]\r\nk=\"\r\n", "S", "k", "def", "\""},
    {"lone single quote", "[S]\r\nk='\r\n", "S", "k", "def", "'"},
    {"empty quotes", "[S]\r\nk=\"\"\r\n", "S", "k", "def", ""},
    {"empty single quotes", "[S]\r\nk=''\r\n", "S", "k", "def", ""},
    {"three quotes", "[S]\r\nk=\"\"\"\r\n", "S", "k", "def", "\""},
    {"quote inside", "[S]\r\nk=a\"b\r\n", "S", "k", "def", "a\"b"},

    // Repeated keys.
    {"first of repeated keys", "[S]\r\nk=1\r\nk=2\r\n", "S", "k", "def", "1"},
    {"first whatever the case", "[S]\r\nK=1\r\nk=2\r\n", "S", "k", "def", "1"},
    {"first even if empty", "[S]\r\nk=\r\nk=2\r\n", "S", "k", "def", ""},

    // Line ends.
    {"LF", "[S]\nk=v\nj=w\n", "S", "j", "def", "w"},
    {"CR", "[S]\rk=v\rj=w\r", "S", "j", "def", "w"},
    {"CR value", "[S]\rk=v\rj=w\r", "S", "k", "def", "v"},
    {"mixed", "[S]\r\na=1\nb=2\rk=3\r\n", "S", "k", "def", "3"},
    {"LF CR is two line ends", "[S]\n\rk=v\n\r", "S", "k", "def", "v"},
    {"blank lines", "\r\n\r\n[S]\r\n\r\n\r\nk=v\r\n\r\n", "S", "k", "def", "v"},

    // Byte-order mark: its bytes belong to the first line.
    {"BOM before header", "\xEF\xBB\xBF[S]\r\nk=v\r\n", "S", "k", "def", "def"},
    {"BOM before key", "[S]\r\n\xEF\xBB\xBFk=v\r\n", "S", "\xEF\xBB\xBFk", "def", "def"},
    {"BOM later header", "\xEF\xBB\xBF[S]\r\n[T]\r\nk=v\r\n", "T", "k", "def", "v"},

    // Windows-1252.
    {"euro and accents", "[S]\r\nk=1 500 \x80 \xE9l\xE8ve \xE0 No\xEBl\r\n", "S", "k", "def",
     "1 500 € élève à Noël"},
    {"undefined bytes", "[S]\r\nk=\x81\x8D\x8F\x90\x9D\r\n", "S", "k", "def",
     "\u0081\u008D\u008F\u0090\u009D"},
    {"accented section", "[Param\xE8tres]\r\nk=v\r\n", "Paramètres", "k", "def", "v"},
    {"NUL in value", "[S]\r\nk=a\0b\r\n"s, "S", "k", "def", "a\0b"s},
    {"NUL line before", "\0\0\0\r\n[S]\r\nk=v\r\n"s, "S", "k", "def", "v"},
    {"unrepresentable key", "[S]\r\n?=v\r\n", "S", "ā", "def", "def"},
    {"unrepresentable section", "[?]\r\nk=v\r\n", "ā", "k", "def", "def"},
};

// Each case gets a fresh TempDir so no file carries over between cases. When file is nullopt
// nothing is written, and the path names a file that does not exist.
TEST(ReadProfileString, Table) {
  for (const ReadCase& c : kReadCases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string file = dir.File("test.ini");
    if (c.file) {
      WriteBytes(file, *c.file);
    }
    // Section, key and default go in as UTF-8 while the file holds Windows-1252 bytes, so the
    // accented cases check the conversion on both sides of the comparison.
    EXPECT_EQ(ReadProfileString(c.section, c.key, c.default_value, file), c.expected);
  }
}

// No result may be cached between calls: each read reflects the bytes on disk at that moment, and
// removing the file brings the default back.
TEST(ReadProfileString, ReadsTheFileAfreshAtEveryCall) {
  TempDir dir;
  const std::string file = dir.File("test.ini");
  EXPECT_EQ(ReadProfileString("S", "k", "def", file), "def");
  WriteBytes(file, "[S]\r\nk=1\r\n");
  EXPECT_EQ(ReadProfileString("S", "k", "def", file), "1");
  WriteBytes(file, "[S]\r\nk=2\r\n");
  EXPECT_EQ(ReadProfileString("S", "k", "def", file), "2");
  std::remove(file.c_str());
  EXPECT_EQ(ReadProfileString("S", "k", "def", file), "def");
}

TEST(ReadProfileString, WhatIsNoReadableFileGivesTheDefault) {
  TempDir dir;
  // A folder, an empty path and a path through a missing folder cannot be read as a file, and each
  // gives the default rather than an error.
  EXPECT_EQ(ReadProfileString("S", "k", "def", dir.Path()), "def");  // a folder
  EXPECT_EQ(ReadProfileString("S", "k", "def", ""), "def");
  EXPECT_EQ(ReadProfileString("S", "k", "def", dir.File("no/such/file.ini")), "def");
}

// ---------------------------------------------------------------- 2047 characters

TEST(ReadProfileString, AtMost2047Characters) {
  struct Case {
    const char* name;
    std::string stored;  // the value as it stands in the file
    std::string expected;
  };
  const std::string a2047(2047, 'a');
  // The cap counts file characters, one byte each in Windows-1252. Here 2047 é characters are 4094
  // bytes of UTF-8 but only 2047 bytes in the file.
  std::string e_acute_2047;
  for (int i = 0; i < 2047; ++i) {
    e_acute_2047 += "é";
  }
  // Quotes are stripped before the cut. "quoted 2048" holds 2050 bytes; removing the pair leaves
  // 2047 a's plus b, and the cut drops the b. Cutting first would have dropped the closing quote
  // and kept the opening one.
  const Case cases[] = {
      {"2046", std::string(2046, 'a'), std::string(2046, 'a')},
      {"2047", a2047, a2047},
      {"2048", a2047 + "b", a2047},
      {"5000", std::string(5000, 'a'), a2047},
      {"quoted 2047", "\"" + a2047 + "\"", a2047},
      {"quoted 2048", "\"" + a2047 + "b\"", a2047},
      {"quotes kept at 2047", "\"" + std::string(2046, 'a'), "\"" + std::string(2046, 'a')},
      {"accents count one each", std::string(3000, '\xE9'), e_acute_2047},
      {"euro signs", std::string(2048, '\x80'),
       [] {
         std::string s;
         for (int i = 0; i < 2047; ++i)
           s += "€";
         return s;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string file = dir.File("test.ini");
    // The next=1 line after the long value checks that a long line ends at its true line end, not
    // where the cut fell, so the following key is still found.
    WriteBytes(file, "[S]\r\nk=" + c.stored + "\r\nnext=1\r\n");
    EXPECT_EQ(ReadProfileString("S", "k", "", file), c.expected);
    EXPECT_EQ(ReadProfileString("S", "next", "", file), "1");
  }
}

// The same cap applies to a default when it is returned. 3000 a's come back as 2047, and 2049 é
// come back as 2047.
TEST(ReadProfileString, DefaultAtMost2047Characters) {
  std::string e_acute_2047;
  for (int i = 0; i < 2047; ++i) {
    e_acute_2047 += "é";
  }
  EXPECT_EQ(ReadProfileString("S", "k", std::string(3000, 'a'), "/nonexistent/x.ini"),
            std::string(2047, 'a'));
  EXPECT_EQ(ReadProfileString("S", "k", e_acute_2047 + "éé", "/nonexistent/x.ini"), e_acute_2047);
  // Here trimming the five spaces and cutting at 2047 give the same 2047 a's.
  EXPECT_EQ(ReadProfileString("S", "k", std::string(2047, 'a') + "     ", "/nonexistent/x.ini"),
            std::string(2047, 'a'));
}

// The cap applies only when reading: the file receives all 2049 characters of the value, and a
// read returns the first 2047.
TEST(WriteProfileString, LongValueIsWrittenWholeAndReadCut) {
  TempDir dir;
  const std::string file = dir.File("test.ini");
  const std::string value = std::string(2047, 'x') + "yz";
  ASSERT_TRUE(WriteProfileString("S", "k", value, file));
  EXPECT_EQ(ReadBytes(file), "[S]\r\nk=" + value + "\r\n");
  EXPECT_EQ(ReadProfileString("S", "k", "", file), std::string(2047, 'x'));
}

// ---------------------------------------------------------------- writing

struct WriteCase {
  const char* name;
  std::optional<std::string> before;  // nullopt: no file
  std::string section;
  std::string key;
  std::string value;
  std::string after;
};

// Each case seeds the file, makes one write and gives the file's whole expected bytes. A found
// key's line becomes key=value plus CR LF; the key keeps its spelling but loses its blanks and its
// old line end. A new key follows the last line holding = (not a comment) in the first matching
// section. A missing section is appended, after a CR LF when a non-empty file lacks a final line
// end. Values go in as given, with ? for characters Windows-1252 cannot hold.
const std::vector<WriteCase> kWriteCases = {
    // Creating.
    {"no file", std::nullopt, "TForm1", "FormVersion", "0", "[TForm1]\r\nFormVersion=0\r\n"},
    {"empty file", "", "S", "k", "v", "[S]\r\nk=v\r\n"},
    {"empty value", std::nullopt, "S", "k", "", "[S]\r\nk=\r\n"},

    // An existing key keeps its line, place and spelling.
    {"replace", "[S]\r\na=1\r\nk=old\r\nb=2\r\n", "S", "k", "new",
     "[S]\r\na=1\r\nk=new\r\nb=2\r\n"},
    {"spelling kept", "[tform1]\r\nEDIT1_TEXT=old\r\n", "TForm1", "Edit1_Text", "new",
     "[tform1]\r\nEDIT1_TEXT=new\r\n"},
    {"blanks around = go", "[S]\r\n  k \t=  old  \r\n", "S", "k", "new", "[S]\r\nk=new\r\n"},
    {"line end becomes CR LF", "[S]\nk=old\nb=2\n", "S", "k", "new", "[S]\nk=new\r\nb=2\n"},
    {"CR alone becomes CR LF", "[S]\rk=old\rb=2\r", "S", "k", "new", "[S]\rk=new\r\nb=2\r"},
    {"last line without end", "[S]\r\nk=old", "S", "k", "new", "[S]\r\nk=new\r\n"},
    {"first of repeated keys", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", "v", "[S]\r\nk=v\r\nK=2\r\n"},
    {"quoted old value", "[S]\r\nk=\"old\"\r\n", "S", "k", "new", "[S]\r\nk=new\r\n"},
    {"same value", "[S]\r\nk=v\r\n", "S", "k", "v", "[S]\r\nk=v\r\n"},
    {"key in first of repeated sections", "[S]\r\nk=1\r\n[S]\r\nk=2\r\n", "S", "k", "v",
     "[S]\r\nk=v\r\n[S]\r\nk=2\r\n"},

    // A new key goes right after the last key line of its section.
    {"after last key", "[S]\r\na=1\r\nb=2\r\n[T]\r\nc=3\r\n", "S", "k", "v",
     "[S]\r\na=1\r\nb=2\r\nk=v\r\n[T]\r\nc=3\r\n"},
    {"comments below stay below", "[S]\r\na=1\r\n; note\r\n\r\n[T]\r\n", "S", "k", "v",
     "[S]\r\na=1\r\nk=v\r\n; note\r\n\r\n[T]\r\n"},
    {"lines without = stay below", "[S]\r\na=1\r\nnoise\r\n  \r\n", "S", "k", "v",
     "[S]\r\na=1\r\nk=v\r\nnoise\r\n  \r\n"},
    {"comment with = is no key line", "[S]\r\na=1\r\n;x=y\r\n", "S", "k", "v",
     "[S]\r\na=1\r\nk=v\r\n;x=y\r\n"},
    {"comments between keys", "[S]\r\n;c1\r\na=1\r\n;c2\r\nb=2\r\n;c3\r\n", "S", "k", "v",
     "[S]\r\n;c1\r\na=1\r\n;c2\r\nb=2\r\nk=v\r\n;c3\r\n"},
    {"section without keys", "[S]\r\n; note\r\n[T]\r\n", "S", "k", "v",
     "[S]\r\nk=v\r\n; note\r\n[T]\r\n"},
    {"header last, no line end", "[S]", "S", "k", "v", "[S]\r\nk=v\r\n"},
    {"last key line, no line end", "[S]\r\na=1", "S", "k", "v", "[S]\r\na=1\r\nk=v\r\n"},
    {"LF file", "[S]\na=1\n[T]\n", "S", "k", "v", "[S]\na=1\nk=v\r\n[T]\n"},
    {"header with trailing text", "[S] junk\r\n", "S", "k", "v", "[S] junk\r\nk=v\r\n"},
    {"section of other case", "[s]\r\na=1\r\n", "S", "k", "v", "[s]\r\na=1\r\nk=v\r\n"},
    {"in first of repeated sections", "[S]\r\na=1\r\n[T]\r\n[S]\r\nb=2\r\n", "S", "k", "v",
     "[S]\r\na=1\r\nk=v\r\n[T]\r\n[S]\r\nb=2\r\n"},
    {"not a key of another section", "[T]\r\nk=1\r\n[S]\r\na=2\r\n", "S", "k", "v",
     "[T]\r\nk=1\r\n[S]\r\na=2\r\nk=v\r\n"},
    {"text before first header", "k=0\r\n[S]\r\n", "S", "k", "v", "k=0\r\n[S]\r\nk=v\r\n"},

    // A missing section goes at the end of the file, no blank line before it.
    {"new section", "[T]\r\na=1\r\n", "S", "k", "v", "[T]\r\na=1\r\n[S]\r\nk=v\r\n"},
    {"no final line end", "[T]\r\na=1", "S", "k", "v", "[T]\r\na=1\r\n[S]\r\nk=v\r\n"},
    {"final blank line kept", "[T]\r\na=1\r\n\r\n", "S", "k", "v",
     "[T]\r\na=1\r\n\r\n[S]\r\nk=v\r\n"},
    {"final LF", "[T]\na=1\n", "S", "k", "v", "[T]\na=1\n[S]\r\nk=v\r\n"},
    {"final CR", "[T]\ra=1\r", "S", "k", "v", "[T]\ra=1\r[S]\r\nk=v\r\n"},
    {"only a comment", "; settings", "S", "k", "v", "; settings\r\n[S]\r\nk=v\r\n"},
    {"only keys, no header", "k=1\r\n", "S", "k", "v", "k=1\r\n[S]\r\nk=v\r\n"},
    {"header after BOM is not one", "\xEF\xBB\xBF[S]\r\nk=1\r\n", "S", "k", "v",
     "\xEF\xBB\xBF[S]\r\nk=1\r\n[S]\r\nk=v\r\n"},
    {"section commented out", ";[S]\r\n;k=1\r\n", "S", "k", "v", ";[S]\r\n;k=1\r\n[S]\r\nk=v\r\n"},
    {"section spelling as given", "", "TForm1", "Edit1_Text", "x", "[TForm1]\r\nEdit1_Text=x\r\n"},

    // The value exactly as given.
    {"blanks kept", "", "S", "k", "  v v  ", "[S]\r\nk=  v v  \r\n"},
    {"quotes kept", "", "S", "k", "\"v\"", "[S]\r\nk=\"v\"\r\n"},
    {"doubled quotes kept", "", "S", "k", "\"\"v\"\"", "[S]\r\nk=\"\"v\"\"\r\n"},
    {"= and ; kept", "", "S", "k", "a=b;c", "[S]\r\nk=a=b;c\r\n"},

    // Windows-1252.
    {"euro and accents", "", "S", "k", "1 500 € – élève, garçon, cœur",
     "[S]\r\nk=1 500 \x80 \x96 \xE9l\xE8ve, gar\xE7on, c\x9Cur\r\n"},
    {"accented section and key", "", "Paramètres", "clé", "é",
     "[Param\xE8tres]\r\ncl\xE9=\xE9\r\n"},
    {"accented key found", "[Param\xE8tres]\r\ncl\xE9=old\r\n", "Paramètres", "clé", "new",
     "[Param\xE8tres]\r\ncl\xE9=new\r\n"},
    {"undefined bytes written", "", "S", "k", "\u0081\u008D\u008F\u0090\u009D",
     "[S]\r\nk=\x81\x8D\x8F\x90\x9D\r\n"},
    {"unrepresentable characters", "", "S", "k", "a→b ā 😀", "[S]\r\nk=a?b ? ?\r\n"},

    // Every byte the write does not concern is kept.
    {"other bytes kept",
     "\xEF\xBB\xBF; \x81\x8D\x8F\x90\x9D \0 \xFF\r\n[S]\r\n\ta = 1 \n\r\n[T]\rb=\"2\"\r\n\r\n"s,
     "S", "k", "v",
     "\xEF\xBB\xBF; \x81\x8D\x8F\x90\x9D \0 \xFF\r\n[S]\r\n\ta = 1 \nk=v\r\n\r\n[T]\rb=\"2\"\r\n\r\n"s},
    {"NUL bytes kept", "[S]\r\nk=\0\r\nz=\0\0\r\n"s, "S", "k", "v", "[S]\r\nk=v\r\nz=\0\0\r\n"s},
};

TEST(WriteProfileString, Table) {
  for (const WriteCase& c : kWriteCases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string file = dir.File("test.ini");
    if (c.before) {
      WriteBytes(file, *c.before);
    }
    // Every case must succeed, including those with no file beforehand, so a missing file in an
    // existing folder is created.
    ASSERT_TRUE(WriteProfileString(c.section, c.key, c.value, file));
    const std::string after = ReadBytes(file);
    EXPECT_EQ(Escaped(after), Escaped(c.after));
    // Nothing is left beside the file.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"test.ini"});
  }
}

// Reuses the write table to check that each written value reads back, adjusted as the reader
// adjusts any stored value.
TEST(WriteProfileString, WhatIsWrittenReadsBack) {
  for (const WriteCase& c : kWriteCases) {
    SCOPED_TRACE(c.name);
    // The one value holding "→" also holds the other unrepresentable characters. Skipping it
    // leaves only values that Windows-1252 stores exactly.
    if (c.value.find("→") != std::string::npos) {
      continue;  // written as "?"
    }
    TempDir dir;
    const std::string file = dir.File("test.ini");
    if (c.before) {
      WriteBytes(file, *c.before);
    }
    ASSERT_TRUE(WriteProfileString(c.section, c.key, c.value, file));
    // The reader trims blanks and removes one pair of quotes.
    std::string expected = c.value;
    // Only spaces are trimmed here because no table value has any other blank at its ends; "  v v
    // " is expected back as "v v".
    while (!expected.empty() && expected.back() == ' ')
      expected.pop_back();
    while (!expected.empty() && expected.front() == ' ')
      expected.erase(0, 1);
    // Only a double-quote pair is handled because no table value is wrapped in single quotes;
    // "\"\"v\"\"" is expected back as "\"v\"".
    if (expected.size() >= 2 && expected.front() == '"' && expected.back() == '"') {
      expected = expected.substr(1, expected.size() - 2);
    }
    EXPECT_EQ(ReadProfileString(c.section, c.key, "def", file), expected);
  }
}

TEST(WriteProfileString, SaveOfTheWindowInOrder) {
  // The first save of the program: the file is created with the
  // section and the keys in the order written.
  TempDir dir;
  const std::string file = dir.File("SorbaneV310.ini");
  // Each key is new when written, so it lands after the previous key line, and the file grows in
  // exactly this order.
  const std::pair<const char*, const char*> keys[] = {
      {"FormVersion", "0"},
      {"Flags", "0"},
      {"ShowCmd", "1"},
      {"PixelsPerInch", "96"},
      {"MinMaxPos(1920x1080)", "-1,-1,-1,-1"},
      {"MinMaxPos", "-1,-1,-1,-1"},
      {"NormPos(1920x1080)", "100,100,740,580"},
      {"NormPos", "100,100,740,580"},
      {"Visible", "0"},
      {"Edit1_Text", ""},
      {"Edit2_Text", ""},
      {"Edit3_Text", ""},
      {"Edit4_Text", ""},
      {"ComboBox1_Text", "7"},
      {"CheckBox1_Checked", "False"},
  };
  // The first write creates the file with the header, and every later key is added below the last
  // key line, so expected only needs to grow.
  std::string expected = "[TForm1]\r\n";
  for (const auto& [key, value] : keys) {
    ASSERT_TRUE(WriteProfileString("TForm1", key, value, file));
    expected += std::string(key) + "=" + value + "\r\n";
  }
  EXPECT_EQ(ReadBytes(file), expected);

  // A second save with other values changes the values in their lines.
  ASSERT_TRUE(WriteProfileString("TForm1", "Visible", "1", file));
  ASSERT_TRUE(WriteProfileString("TForm1", "Edit3_Text", "1 - 2 - 3", file));
  ASSERT_TRUE(WriteProfileString("TForm1", "CheckBox1_Checked", "True", file));
  // Each replace changes only the value part. 9, 11 and 23 are the lengths of "Visible=0",
  // "Edit3_Text=" and "CheckBox1_Checked=False", so every other byte of the first save must stay
  // as it was.
  std::string second = expected;
  second.replace(second.find("Visible=0"), 9, "Visible=1");
  second.replace(second.find("Edit3_Text="), 11, "Edit3_Text=1 - 2 - 3");
  second.replace(second.find("CheckBox1_Checked=False"), 23, "CheckBox1_Checked=True");
  EXPECT_EQ(ReadBytes(file), second);
}

TEST(WriteProfileString, KeysReorderedByHandKeepTheirPlaces) {
  TempDir dir;
  const std::string file = dir.File("SorbaneV310.ini");
  // The section is spelled [tFORM1], its keys are in another order and case, and a comment and
  // other sections surround it.
  WriteBytes(file,
             "[Other]\r\nx=1\r\n\r\n[tFORM1]\r\ncheckbox1_checked=True\r\n"
             "FormVersion=0\r\n; by hand\r\n\r\n[Last]\r\ny=2\r\n");
  // Rewriting FormVersion with its current value leaves its line as it was.
  ASSERT_TRUE(WriteProfileString("TForm1", "FormVersion", "0", file));
  // Flags is new, so it goes right after FormVersion=0, the section's last key line, and above the
  // comment.
  ASSERT_TRUE(WriteProfileString("TForm1", "Flags", "0", file));
  // The existing line keeps its spelling checkbox1_checked; only its value changes.
  ASSERT_TRUE(WriteProfileString("TForm1", "CheckBox1_Checked", "False", file));
  // Edit1_Text then follows Flags, which is now the last key line.
  ASSERT_TRUE(WriteProfileString("TForm1", "Edit1_Text", "", file));
  EXPECT_EQ(ReadBytes(file),
            "[Other]\r\nx=1\r\n\r\n[tFORM1]\r\ncheckbox1_checked=False\r\n"
            "FormVersion=0\r\nFlags=0\r\nEdit1_Text=\r\n; by hand\r\n\r\n[Last]\r\ny=2\r\n");
}

// ---------------------------------------------------------------- refused writes

TEST(WriteProfileString, RefusesWhatCouldNotBeReadBack) {
  struct Case {
    const char* name;
    std::string section;
    std::string key;
    std::string value;
  };
  // Each input here would read back differently or break the file's structure. A line end would
  // start a new line, ] ends a section name, = ends a key, and a leading ; or [ makes a comment or
  // header. Blanks at the ends would be trimmed. Characters outside Windows-1252, or bytes that
  // are not valid UTF-8, could not be stored. In a value such characters become ?, but in a key or
  // section they are refused.
  const Case cases[] = {
      {"LF in value", "S", "k", "a\nb"},          {"CR in value", "S", "k", "a\rb"},
      {"line end in key", "S", "k\r\n[T]", "v"},  {"line end in section", "S\n", "k", "v"},
      {"] in section", "S]x", "k", "v"},          {"= in key", "S", "a=b", "v"},
      {"key begins with ;", "S", ";k", "v"},      {"key begins with [", "S", "[k", "v"},
      {"blank before key", "S", " k", "v"},       {"blank after key", "S", "k\t", "v"},
      {"blank around section", "S ", "k", "v"},   {"unrepresentable key", "S", "ā", "v"},
      {"unrepresentable section", "→", "k", "v"}, {"malformed key", "S", "\xC3", "v"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string file = dir.File("test.ini");
    const std::string before = "[S]\r\nk=1\r\n";
    WriteBytes(file, before);
    // errno is cleared first so the check below shows that this very call set EINVAL.
    errno = 0;
    EXPECT_FALSE(WriteProfileString(c.section, c.key, c.value, file));
    EXPECT_EQ(errno, EINVAL);
    // A refused write leaves the existing file byte for byte.
    EXPECT_EQ(ReadBytes(file), before);
    // With a path that does not exist yet, a refused write does not create the file either.
    EXPECT_FALSE(WriteProfileString(c.section, c.key, c.value, dir.File("new.ini")));
    EXPECT_FALSE(testing::Exists(dir.File("new.ini")));
  }
}

// These failures come from the file system rather than the arguments: a folder, a missing parent
// folder, an empty path and a read-only file.
TEST(WriteProfileString, FailsWhereTheFileCannotBeWritten) {
  TempDir dir;
  EXPECT_FALSE(WriteProfileString("S", "k", "v", dir.Path()));  // a folder
  EXPECT_FALSE(WriteProfileString("S", "k", "v", dir.File("missing/test.ini")));
  EXPECT_FALSE(WriteProfileString("S", "k", "v", ""));

  const std::string file = dir.File("readonly.ini");
  WriteBytes(file, "[S]\r\nk=1\r\n");
  // With mode 0444, neither replacing k nor adding j may succeed. The file keeps its bytes and its
  // mode, and no other file is left in the folder.
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  EXPECT_FALSE(WriteProfileString("S", "k", "2", file));
  EXPECT_FALSE(WriteProfileString("S", "j", "2", file));
  EXPECT_EQ(ReadBytes(file), "[S]\r\nk=1\r\n");
  EXPECT_EQ(testing::ModeOf(file), 0444u);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"readonly.ini"});
}

// ---------------------------------------------------------------- quotes round trip

// The storage's WriteSetting puts one more pair of double quotes
// around a value that begins and ends with the same quote, because the reader
// removes one pair. Through the INI layer such values come back exactly.
TEST(ProfileQuotes, ValuesThatBeginAndEndWithQuotesRoundTrip) {
  // Lone quotes, empty pairs, a triple quote, mixed kinds and inner blanks. With the extra pair,
  // "\"\"\"" is written as five quotes and read back as three.
  const std::string values[] = {
      "\"abc\"", "'abc'",         "\"",   "'",     "\"\"",        "''",      "\"\"\"", "\"a b\"",
      "\" a \"", "\"1 - 2 - 3\"", "'\"'", "\"'\"", "\"\"abc\"\"", "\"é €\"",
  };
  for (const std::string& v : values) {
    SCOPED_TRACE(v);
    TempDir dir;
    const std::string file = dir.File("test.ini");
    ASSERT_TRUE(WriteProfileString("S", "k", "\"" + v + "\"", file));
    EXPECT_EQ(ReadProfileString("S", "k", "def", file), v);
    // Written bare, one pair is lost: the reason for the extra pair.
    ASSERT_TRUE(WriteProfileString("S", "k", v, file));
    // Every value here of two or more characters begins and ends with the same quote, so written
    // bare it loses that pair. A single quote character has no pair to lose and comes back whole.
    if (v.size() >= 2) {
      EXPECT_EQ(ReadProfileString("S", "k", "def", file), v.substr(1, v.size() - 2));
    } else {
      EXPECT_EQ(ReadProfileString("S", "k", "def", file), v);
    }
  }
}

TEST(ProfileQuotes, ValuesWithUnmatchedQuotesRoundTripBare) {
  // None of these has the same quote at both ends, so each is written and read back untouched and
  // needs no extra pair.
  const std::string values[] = {
      "\"abc", "abc\"", "'abc", "abc'", "\"abc'", "'abc\"", "a\"b\"c", "\"a\"b",
  };
  for (const std::string& v : values) {
    SCOPED_TRACE(v);
    TempDir dir;
    const std::string file = dir.File("test.ini");
    ASSERT_TRUE(WriteProfileString("S", "k", v, file));
    EXPECT_EQ(ReadBytes(file), "[S]\r\nk=" + v + "\r\n");
    EXPECT_EQ(ReadProfileString("S", "k", "def", file), v);
  }
}

// ---------------------------------------------------------------- Windows-1252

TEST(ProfileCp1252, EveryByteRoundTrips) {
  // Every byte but CR and LF (which end lines) stands inside a value, and comes
  // back as the same character; the file holds the very byte.
  TempDir dir;
  // One file gathers all 254 keys, so each write also adds a line to a growing section.
  const std::string file = dir.File("test.ini");
  for (int b = 0; b < 256; ++b) {
    if (b == '\r' || b == '\n') {
      continue;
    }
    SCOPED_TRACE(b);
    const std::string byte(1, static_cast<char>(b));
    const std::string key = "k" + std::to_string(b);
    // Cp1252ToUtf8 gives the character the byte should read back as. The x on each side keeps a
    // blank or quote byte away from the value's ends, where it would be trimmed or stripped.
    const std::string text = "x" + Cp1252ToUtf8(byte) + "x";
    ASSERT_TRUE(WriteProfileString("S", key, text, file));
    EXPECT_EQ(ReadProfileString("S", key, "def", file), text);
    // The file must hold the very byte between the x's, including NUL and the undefined bytes, so
    // converting back to Windows-1252 gives the same byte.
    EXPECT_NE(ReadBytes(file).find(key + "=x" + byte + "x\r\n"), std::string::npos);
  }
}

TEST(ProfileCp1252, FrenchTexts) {
  const std::string texts[] = {
      "1 500 €",
      "Impossible d'écrire",
      "Générer la &combinaison",
      "Sorbane et combinaisons",
      "Bloquer les alertes",
      "« Noël » à Besançon — œuvre",
      "€€€",
      "ÀÂÄÇÈÉÊËÎÏÔÖÙÛÜŸàâäçèéêëîïôöùûüÿ",
  };
  for (const std::string& t : texts) {
    SCOPED_TRACE(t);
    TempDir dir;
    const std::string file = dir.File("test.ini");
    // Written under the key the program uses; the file must then hold exactly the Utf8ToCp1252
    // form of the text.
    ASSERT_TRUE(WriteProfileString("TForm1", "Edit3_Text", t, file));
    EXPECT_EQ(ReadProfileString("TForm1", "Edit3_Text", "def", file), t);
    EXPECT_EQ(ReadBytes(file), "[TForm1]\r\nEdit3_Text=" + Utf8ToCp1252(t) + "\r\n");
  }
  TempDir dir;
  const std::string file = dir.File("test.ini");
  // A hand-stored raw 0x80 byte reads back as the euro sign.
  WriteBytes(file, "[TForm1]\r\nEdit7=1 000 \x80\r\n");
  EXPECT_EQ(ReadProfileString("TForm1", "Edit7", "", file), "1 000 €");
}

// ---------------------------------------------------------------- robustness

TEST(ProfileRobustness, RandomBytes) {
  // A fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(12345);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    std::string bytes(200000, '\0');
    // Dense in the characters that matter to the parser.
    const char kSpecial[] = "[]=;\r\n \t\v\"'kKsS\x80\xE9";
    for (char& c : bytes) {
      const unsigned r = random();
      // The low bit of each random number chooses between a kSpecial character and the byte held
      // in its higher bits, so about half the bytes are brackets, quotes, blanks or line ends.
      // sizeof kSpecial - 1 leaves out the terminating NUL.
      c = (r & 1) ? kSpecial[(r >> 1) % (sizeof kSpecial - 1)] : static_cast<char>(r >> 8);
    }
    TempDir dir;
    const std::string file = dir.File("test.ini");
    WriteBytes(file, bytes);
    // Against random data only two things are checked: that the read returns and that it keeps to
    // the cap. The cap is measured in Windows-1252 bytes, one per character.
    const std::string v = ReadProfileString("s", "k", "def", file);
    EXPECT_LE(Utf8ToCp1252(v).size(), kMaxProfileValueLength);
    (void)ReadProfileString("", "", "def", file);
    ASSERT_TRUE(WriteProfileString("S", "k", "written", file));
    // The random data may already hold [s] or [S] sections and k lines, yet the written value must
    // be the one found first.
    EXPECT_EQ(ReadProfileString("S", "k", "def", file), "written");
    // The write changed one place: the bytes before and after are the old ones.
    const std::string after = ReadBytes(file);
    std::size_t prefix = 0;
    while (prefix < bytes.size() && prefix < after.size() && bytes[prefix] == after[prefix]) {
      ++prefix;
    }
    std::size_t suffix = 0;
    // The suffix stops before the bytes already counted in the prefix, so the two counts never
    // overlap on either string.
    while (suffix < bytes.size() - prefix && suffix < after.size() - prefix &&
           bytes[bytes.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
      ++suffix;
    }
    // The changed span may be no longer than a new section with a leading line end: 18 bytes.
    EXPECT_LE(after.size() - prefix - suffix, std::string("\r\n[S]\r\nk=written\r\n").size());
  }
}

// NULs alone contain no line end, so the file is one line with no header. The read gives the
// default, and the write adds a CR LF, then the new section.
TEST(ProfileRobustness, NulBytesOnly) {
  TempDir dir;
  const std::string file = dir.File("test.ini");
  WriteBytes(file, std::string(100000, '\0'));
  EXPECT_EQ(ReadProfileString("S", "k", "def", file), "def");
  ASSERT_TRUE(WriteProfileString("S", "k", "v", file));
  EXPECT_EQ(ReadBytes(file), std::string(100000, '\0') + "\r\n[S]\r\nk=v\r\n");
}

TEST(ProfileRobustness, SeveralMegabytes) {
  TempDir dir;
  const std::string file = dir.File("test.ini");
  std::string bytes;
  // 2000 sections of 50 keys with 40-byte values plus one 3 MiB line make a file over 7 MiB, whose
  // last sections lookups must still reach.
  for (int s = 0; s < 2000; ++s) {
    bytes += "[Section" + std::to_string(s) + "]\r\n";
    for (int k = 0; k < 50; ++k) {
      bytes += "Key" + std::to_string(k) + "=" + std::string(40, 'a' + k % 26) + "\r\n";
    }
  }
  bytes += "[Last]\r\nk=" + std::string(3 * 1024 * 1024, 'z') + "\r\n";  // one long line
  WriteBytes(file, bytes);
  ASSERT_GT(bytes.size(), 7u * 1024 * 1024);
  // Key49 holds 'a' + 49 % 26, which is 'a' + 23, repeated 40 times.
  EXPECT_EQ(ReadProfileString("Section1999", "Key49", "def", file), std::string(40, 'a' + 23));
  EXPECT_EQ(ReadProfileString("Last", "k", "def", file), std::string(2047, 'z'));
  EXPECT_EQ(ReadProfileString("Missing", "k", "def", file), "def");
  ASSERT_TRUE(WriteProfileString("Section1000", "Key0", "new", file));
  EXPECT_EQ(ReadProfileString("Section1000", "Key0", "def", file), "new");
  // Key0's old value of 40 bytes becomes "new" of 3, and no other line changes length.
  EXPECT_EQ(ReadBytes(file).size(), bytes.size() - 40 + 3);
}

TEST(ProfileRobustness, OneHugeLineWithoutEnd) {
  TempDir dir;
  const std::string file = dir.File("test.ini");
  // 4 MiB of one byte with no line end: the read must stop at the cap, 2047 bytes once converted
  // back to Windows-1252.
  WriteBytes(file, "[S]\r\nk=" + std::string(4 * 1024 * 1024, '\xE9'));
  EXPECT_EQ(Utf8ToCp1252(ReadProfileString("S", "k", "def", file)), std::string(2047, '\xE9'));
}

}  // namespace
}  // namespace sorbane
