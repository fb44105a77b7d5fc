// A settings file that begins with the UTF-16 LE byte-order mark, as the
// Windows profile functions read and rewrite it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ini_file.h"
#include "private_profile.h"
#include "test_files.h"

namespace sorbane {
namespace {

using namespace std::string_literals;
using namespace testing;

// The file's bytes: the mark, then each UTF-16 unit, low byte first.
std::string Utf16File(std::u16string_view units) {
  // The two bytes FF FE are the UTF-16 little-endian byte-order mark, which the reader needs
  // before it treats the rest as UTF-16.
  std::string bytes = "\xFF\xFE";
  for (const char16_t u : units) {
    // Each char16_t unit becomes two bytes, low byte first, so U+20AC (the euro sign) becomes AC
    // 20. A character outside the BMP comes in as a surrogate pair and leaves as four bytes. A
    // lone surrogate is copied as it is, which lets the cases build malformed files.
    bytes += static_cast<char>(u & 0xFF);
    bytes += static_cast<char>(u >> 8);
  }
  return bytes;
}

// The table expects UTF-8 results, one U+FFFD for each lone surrogate, a trailing odd byte
// ignored, and the default "def" when the file holds only the mark, the mark and one byte, or no
// mark at all.
TEST(ProfileUtf16, Reading) {
  struct Case {
    const char* name;
    std::string file;
    std::string key;
    std::string expected;
  };
  const Case cases[] = {
      {"plain", Utf16File(u"[TForm1]\r\nEdit3_Text=1 - 2 - 3\r\n"), "Edit3_Text", "1 - 2 - 3"},
      {"accents and euro", Utf16File(u"[TForm1]\r\nk=1 500 € élève\r\n"), "k", "1 500 € élève"},
      {"beyond Windows-1252", Utf16File(u"[TForm1]\r\nk=ā → 😀\r\n"), "k", "ā → 😀"},
      {"case, blanks and quotes", Utf16File(u"[tform1]\r\n  K = \" v \" \r\n"), "k", " v "},
      {"LF and CR line ends", Utf16File(u"[TForm1]\na=1\rk=2\n"), "k", "2"},
      {"other sections", Utf16File(u"[T]\r\nk=1\r\n[TForm1]\r\nk=2\r\n[U]\r\nk=3\r\n"), "k", "2"},
      // U+0A0D is the bytes 0D 0A: a character, not a line end.
      {"CR LF bytes in one unit", Utf16File(u"[TForm1]\r\nk=a\u0A0Db\r\n"), "k", "a\u0A0Db"},
      {"lone high surrogate", Utf16File(u"[TForm1]\r\nk=a\xD800z\r\n"), "k", "a\uFFFDz"},
      {"lone low surrogate", Utf16File(u"[TForm1]\r\nk=\xDC00\r\n"), "k", "\uFFFD"},
      {"high surrogate last", Utf16File(u"[TForm1]\r\nk=a\xD83D"), "k", "a\uFFFD"},
      {"odd byte count", Utf16File(u"[TForm1]\r\nk=v") + "\x41", "k", "v"},
      {"mark alone", "\xFF\xFE", "k", "def"},
      {"mark and one byte", "\xFF\xFE\x5B", "k", "def"},
      // A file without the mark is Windows-1252, whatever its bytes.
      {"no mark", Utf16File(u"[TForm1]\r\nk=v\r\n").substr(2), "k", "def"},
  };
  // Each case gets a new TempDir, so no file is left over from the case before. SCOPED_TRACE names
  // the case in any failure message.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string file = dir.File("test.ini");
    WriteBytes(file, c.file);
    EXPECT_EQ(ReadProfileString("TForm1", c.key, "def", file), c.expected);
  }
}

// The cap counts characters, not bytes. From 3000 é it reads 2047 é, which is 4094 bytes of UTF-8.
TEST(ProfileUtf16, AtMost2047Characters) {
  TempDir dir;
  const std::string file = dir.File("test.ini");
  WriteBytes(file, Utf16File(u"[S]\r\nk=" + std::u16string(3000, u'é') + u"\r\n"));
  std::string e_acute_2047;
  for (int i = 0; i < 2047; ++i) {
    e_acute_2047 += "é";
  }
  EXPECT_EQ(ReadProfileString("S", "k", "", file), e_acute_2047);
  // Here the 2048th character is a surrogate pair, and the expected value drops it whole rather
  // than keeping half of it or giving U+FFFD.
  WriteBytes(file, Utf16File(u"[S]\r\nk=" + std::u16string(2047, u'a') + u"😀\r\n"));
  EXPECT_EQ(ReadProfileString("S", "k", "", file), std::string(2047, 'a'));
}

// Whole files are compared byte for byte. The cases expect a value replaced in place, a new key
// placed after the section's last key line and before a comment, and a missing section appended
// after CR LF is added to an unterminated last line. They also expect the invalid byte C3 written
// as U+FFFD, other lines' lone surrogates and pairs kept as they are, and an odd last byte moved
// to stay last.
TEST(ProfileUtf16, Writing) {
  struct Case {
    const char* name;
    std::string before;
    std::string key;
    std::string value;
    std::string after;
  };
  const Case cases[] = {
      {"replace, other lines and sections kept",
       Utf16File(u"; réglages\r\n[T]\r\nk=1\r\n[TForm1]\r\na=1\r\nk=old\r\nb=2\r\n[U]\r\nk=3\r\n"),
       "k", "new",
       Utf16File(u"; réglages\r\n[T]\r\nk=1\r\n[TForm1]\r\na=1\r\nk=new\r\nb=2\r\n[U]\r\nk=3\r\n")},
      {"new key after the last key line", Utf16File(u"[TForm1]\r\na=1\r\n; note\r\n[U]\r\n"), "k",
       "v", Utf16File(u"[TForm1]\r\na=1\r\nk=v\r\n; note\r\n[U]\r\n")},
      {"new section at the end", Utf16File(u"[T]\r\na=1"), "k", "v",
       Utf16File(u"[T]\r\na=1\r\n[TForm1]\r\nk=v\r\n")},
      {"mark alone", "\xFF\xFE", "k", "v", Utf16File(u"[TForm1]\r\nk=v\r\n")},
      {"every character written exactly", Utf16File(u"[TForm1]\r\n"), "k", "1 500 € ā → 😀",
       Utf16File(u"[TForm1]\r\nk=1 500 € ā → 😀\r\n")},
      {"malformed value", Utf16File(u"[TForm1]\r\n"), "k", "a\xC3z",
       Utf16File(u"[TForm1]\r\nk=a\uFFFDz\r\n")},
      {"lone surrogates elsewhere kept",
       Utf16File(u"[T]\r\nx=\xDC00\xD800\r\n[TForm1]\r\nk=\xD800\r\ny=\xDFFF"), "k", "v",
       Utf16File(u"[T]\r\nx=\xDC00\xD800\r\n[TForm1]\r\nk=v\r\ny=\xDFFF")},
      {"surrogate pairs elsewhere kept", Utf16File(u"[TForm1]\r\n😀=1\r\nk=😀\r\n"), "k", "2",
       Utf16File(u"[TForm1]\r\n😀=1\r\nk=2\r\n")},
      {"odd last byte stays last", Utf16File(u"[TForm1]\r\nk=1\r\n") + "\x41", "j", "2",
       Utf16File(u"[TForm1]\r\nk=1\r\nj=2\r\n") + "\x41"},
      {"odd last byte after a new section", Utf16File(u"[T]\r\n") + "\x00"s, "k", "v",
       Utf16File(u"[T]\r\n[TForm1]\r\nk=v\r\n") + "\x00"s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string file = dir.File("test.ini");
    WriteBytes(file, c.before);
    // ASSERT_TRUE returns from the whole test function, so one failed write ends every remaining
    // case too.
    ASSERT_TRUE(WriteProfileString("TForm1", c.key, c.value, file));
    EXPECT_EQ(Escaped(ReadBytes(file)), Escaped(c.after));
  }
}

// Both passes write the same values, and the expected file holds each key once. ShowCmd is
// replaced where it stood, the new keys follow it in the order written, and the section with
// non-ASCII text is kept as it was.
TEST(ProfileUtf16, TheStorageKeysRoundTripAndTheFileStaysUtf16) {
  // A file that Windows' profile functions keep in UTF-16, saved twice over
  // by the settings file object as the storage does.
  TempDir dir;
  const std::string file = dir.File("SorbaneV310.ini");
  const std::string before = Utf16File(u"[Autre]\r\nclé=ā\r\n[TForm1]\r\nShowCmd=1\r\n");
  WriteBytes(file, before);
  TIniFile ini(file);
  const std::vector<std::pair<std::string, std::string>> keys = {
      {"FormVersion", "0"},          {"ShowCmd", "3"},
      {"NormPos", "100,50,550,397"}, {"Edit3_Text", "\"\"1 - 2\"\""},
      {"Edit1_Text", "1 - 5 - 28"},  {"ComboBox1_Text", "7"},
  };
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& [key, value] : keys) {
      ini.WriteString("TForm1", key, value);
    }
    ini.UpdateFile();
  }
  const std::string bytes = ReadBytes(file);
  // ASSERT_EQ stops the test here if the mark is gone, before any comparison that would then be
  // meaningless.
  ASSERT_EQ(bytes.substr(0, 2), "\xFF\xFE");
  // An odd size would mean a stray byte outside any UTF-16 unit.
  EXPECT_EQ(bytes.size() % 2, 0u);
  EXPECT_EQ(Escaped(bytes),
            Escaped(Utf16File(u"[Autre]\r\nclé=ā\r\n[TForm1]\r\nShowCmd=3\r\nFormVersion=0\r\n"
                              u"NormPos=100,50,550,397\r\nEdit3_Text=\"\"1 - 2\"\"\r\n"
                              u"Edit1_Text=1 - 5 - 28\r\nComboBox1_Text=7\r\n")));
  // The stored value is wrapped in doubled quotes, and reading gives back "1 - 2" inside single
  // quotes: one surrounding pair is removed.
  EXPECT_EQ(ini.ReadString("TForm1", "Edit3_Text", ""), "\"1 - 2\"");
  EXPECT_EQ(ini.ReadString("TForm1", "ShowCmd", ""), "3");
  EXPECT_EQ(ini.ReadString("Autre", "clé", ""), "ā");
}

}  // namespace
}  // namespace sorbane
