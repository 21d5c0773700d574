/*
 * Checks the duty-log line reader and the field and text helpers. The Lines helper collects every
 * line TLogLineReader yields, each as its number and text, and appends the reader's error when it
 * stopped on one, so a single vector comparison covers line endings, encodings, numbering and
 * errors. Field splitting, display text and opening a file source are each checked directly.
 */
#include "workspace/dutylog/DutyLogText.h"

#include <gtest/gtest.h>

namespace {

// Every line the reader gives as "number:text", then "error:..." when it stopped on one.
std::vector<std::string> Lines(const std::string &bytes)
{
    std::vector<std::string> lines;
    TLogLineReader reader(TLogSource::Bytes(bytes));
    TLogLine line;
    // Next returns false at the end of the bytes and also when it stops on an error, which is read
    // afterwards.
    while (reader.Next(line))
        lines.push_back(std::to_string(line.number) + ":" + std::string(line.text));
    if (!reader.Error().empty())
        lines.push_back("error:" + reader.Error());
    return lines;
}

using TLines = std::vector<std::string>;

TEST(DutyLogTextTest, EndsLinesAsSpreadsheetsDo)
{
    struct TCase
    {
        const char *name;
        std::string bytes;
        TLines lines;
    };
    // LogBlockBytes - 1 characters make the CR the last byte of the first block.
    const std::string longLine(LogBlockBytes - 1, 'x');
    const std::vector<TCase> cases = {
        {"Lf", "a\nb\n", {"1:a", "2:b"}},
        {"CrLf", "a\r\nb\r\n", {"1:a", "2:b"}},
        {"BareCr", "a\rb\r", {"1:a", "2:b"}},
        {"NoLastEnd", "a\nb", {"1:a", "2:b"}},
        // Blank lines and lines of separators count in the numbers only.
        {"BlankLines", "a\r\n\r\n \t\n,;,\n\"\";\"\"\rb", {"1:a", "6:b"}},
        {"Utf8Bom", "\xEF\xBB\xBFTime\nx", {"1:Time", "2:x"}},
        // The CR ends one block and the LF opens the next: one line end.
        {"CrLfAcrossBlocks", longLine + "\r\ny\r\n", {"1:" + longLine, "2:y"}},
        {"Utf16Le",
         std::string("\xFF\xFE"
                     "a\0\t\0\xB5\0\r\0\n\0=\xD8\0\xDE",
                     16),
         {"1:a\t\xC2\xB5", "2:\xF0\x9F\x98\x80"}},
        {"Utf16Be", std::string("\xFE\xFF\0a\0\r\0b", 8), {"1:a", "2:b"}},
        {"LoneSurrogate", std::string("\xFF\xFE\0\xD8x\0", 6), {"1:\xEF\xBF\xBDx"}},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(Lines(c.bytes), c.lines) << c.name;
    const TLines tooLong = Lines("a\n" + std::string(MaxLogLineBytes + 1, 'x') + "\nb\n");
    ASSERT_EQ(tooLong.size(), 2u);
    EXPECT_EQ(tooLong[1], "error:Line 2 of the log is longer than 1 MB; no log has such lines.");
}

TEST(DutyLogTextTest, SplitsFieldsAtTabsWithoutLosingEmptyOnes)
{
    std::vector<std::string_view> fields;
    // Spaces around a field are trimmed, adjacent tabs keep an empty field between them, and a
    // quoted field keeps its inner tab but loses its quotes.
    SplitLogFields("a\t\t b \t\"c\td\"", '\t', 10, fields);
    EXPECT_EQ(fields, (std::vector<std::string_view>{"a", "", "b", "c\td"}));
    // The same vector is reused and the result replaces the earlier fields. The quoted "59,6"
    // stays one field, and the trailing comma gives a final empty field.
    SplitLogFields(" 1 , \"59,6\" ,", ',', 10, fields);
    EXPECT_EQ(fields, (std::vector<std::string_view>{"1", "59,6", ""}));
}

TEST(DutyLogTextTest, ShowsWindows1252AsText)
{
    // Bytes that are not valid UTF-8 are read as Windows-1252 and converted, while text that is
    // already UTF-8 passes through unchanged.
    EXPECT_EQ(LogDisplayText("Temp \xB0"
                             "C \x80"),
              "Temp \xC2\xB0"
              "C \xE2\x82\xAC");
    EXPECT_EQ(LogDisplayText("Temp \xC2\xB0"
                             "C"),
              "Temp \xC2\xB0"
              "C");
}

TEST(DutyLogTextTest, AnUnreadableLogNamesTheFileAndTheCause)
{
    std::string error;
    // The temp folder exists on every run, so it serves as a path that is a folder rather than a
    // file.
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    EXPECT_FALSE(TLogSource::File(folder).Open(error));
    EXPECT_NE(error.find("it is a folder, not a file"), std::string::npos) << error;
    EXPECT_NE(error.find(folder.string()), std::string::npos) << error;

    // The error quotes the path and ends with the system's message and a full stop.
    const std::filesystem::path absent = folder / "wattmere-absent-log.csv";
    EXPECT_FALSE(TLogSource::File(absent).Open(error));
    EXPECT_EQ(error, "Cannot read the log \"" + absent.string() + "\": No such file or directory.");
}

} // namespace
