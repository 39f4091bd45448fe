// Spreadsheet texts: CSV and workbook round trips, the CSV reading rules, and importing a
// translation column into a new or an existing language.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TextAsset.h"
#include "qv/speech/CSVReader.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/speech/SMLReader.h"
#include "tests/qv/speech/SpeechFixture.h"

namespace QV::speechtest {
namespace {

using engine::LogType;
using Rows = std::vector<std::vector<std::string>>;

// The awkward cells: commas, quotes, markup and line breaks of both kinds.
const Rows kRows = {
    {"ID", "Original", "French"},
    {"1", "Hello, world", "He said \"hi\""},
    {"2", "Fish & chips <b>", "a > b && c"},
    {"3", "", "\"\""},
};

// The grids are indexed by column and then row, so this turns them into rows that compare directly
// with the literals in the tests. It copies only the part asked for, which leaves out the spare
// column and row of a CSV grid. Indexing is unchecked: the grid must be at least this large.
Rows GridRows(const TextGrid& grid, size_t columns, size_t rows) {
    Rows out(rows, std::vector<std::string>(columns));
    for (size_t c = 0; c < columns; ++c)
        for (size_t r = 0; r < rows; ++r) out[r][c] = grid[c][r];
    return out;
}

TEST(CsvGrid, RoundTripsQuotesCommasAndBreaks) {
    Rows rows = kRows;
    // Adds one cell with a bare line feed and one with a carriage return and line feed. With the
    // four rows of kRows this makes five, hence the five line feeds counted in the text.
    rows.push_back({"4", "Line one\nLine two", "x\r\ny"});
    const std::string text = CSVReader::CreateCSVGrid(rows);
    // A cell's line break stays on its row.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);
    const auto grid = CSVReader::SplitCsvGrid(text);
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->size(), 4u);       // three fields and the empty extra column
    ASSERT_EQ((*grid)[0].size(), 6u);  // five rows and the empty extra row
    // Column 3 and row 5 are the spare ones; they exist and hold empty strings.
    EXPECT_EQ((*grid)[3][2], "");
    EXPECT_EQ((*grid)[0][5], "");
    Rows expected = kRows;
    // Both kinds of line break come back as the same [break] token, so the carriage return is not
    // recovered.
    expected.push_back({"4", "Line one[break]Line two", "x[break]y"});
    EXPECT_EQ(GridRows(*grid, 3, 5), expected);
    // Reading leaves the token in the cell; turning it into a line feed is this separate step.
    EXPECT_EQ(RuntimeLanguages::AddLineBreaks((*grid)[1][4]), "Line one\nLine two");
}

// Each case lists the expected cells by rows. In "line ends" three kinds of line end separate rows
// and the blank lines vanish, giving four rows and so a grid column of five cells.
TEST(CsvGrid, ReadingRules) {
    struct Case {
        const char* name;
        const char* text;
        Rows cells;  // rows of the data part of the grid
    };
    const Case cases[] = {
        {"line ends", "a,b\r\n1,2\r3,4\n\n\n5,6", {{"a", "b"}, {"1", "2"}, {"3", "4"}, {"5", "6"}}},
        {"quoted comma", "a,b\n1,\"x, \"\"y\"\"\"", {{"a", "b"}, {"1", "x, \"y\""}}},
        {"lone quote", "a,b\n\",1", {{"a", "b"}, {"", "1"}}},
        {"extra fields dropped", "a,b\n1,2,3,4", {{"a", "b"}, {"1", "2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto grid = CSVReader::SplitCsvGrid(c.text);
        ASSERT_TRUE(grid);
        // The first expected row is the header, and its field count sets the width. In "extra
        // fields dropped" it has two fields, so the grid has three columns although the next row
        // has four fields.
        EXPECT_EQ(grid->size(), c.cells[0].size() + 1);
        EXPECT_EQ((*grid)[0].size(), c.cells.size() + 1);
        EXPECT_EQ(GridRows(*grid, c.cells[0].size(), c.cells.size()), c.cells);
    }
    // A text of nothing but line ends has no rows, and the result is no grid rather than an empty
    // one.
    EXPECT_FALSE(CSVReader::SplitCsvGrid("\r\n\n"));
}

TEST(CsvGrid, ShortRowWarnsOncePerMissingColumnOnTheEngineConsole) {
    // Has to exist before the read, so that the warnings raised there are captured.
    engine::LogCapture log;
    const auto grid = CSVReader::SplitCsvGrid("ID,A,B,C\n7,x\n");
    ASSERT_TRUE(grid);
    // The header has four fields and the row two, so columns 2 and 3 are missing and two warnings
    // follow. The cell that is present is still stored, despite the message's last word.
    EXPECT_EQ((*grid)[1][1], "x");
    EXPECT_EQ(log.Count(engine::LogType::Warning), 2);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "Error importing file row: 1, line ID: 7 - its column count (2) "
                             "differs from the header + (4). Skipping."));
}

TEST(Workbook, ThreeSheetsReadBackAsOneGridHeadedByTheFirst) {
    Rows rows = {{"ID", "Text"}};
    for (int i = 1; i <= 6; ++i) rows.push_back({std::to_string(i), "row " + std::to_string(i)});
    // The cell already contains an entity as plain text. Its ampersand must be escaped again, or
    // reading back would turn it into a bare "<".
    rows[3][1] = "Fish & chips <b> &lt;";
    // The limit of 3 includes the header, which leaves two data rows a sheet: 1 and 2, 3 and 4, 5
    // and 6.
    const std::string xml = SMLReader::CreateXMLGrid(rows, 3);
    // Six data rows, three rows a sheet: the header repeats at the head of sheets 2 and 3.
    EXPECT_NE(xml.find("<Worksheet ss:Name=\"Sheet3\">"), std::string::npos);
    EXPECT_EQ(xml.find("<Worksheet ss:Name=\"Sheet4\">"), std::string::npos);
    EXPECT_NE(xml.find("ss:DefaultColumnWidth=\"66\" ss:DefaultRowHeight=\"12.75\""),
              std::string::npos);
    EXPECT_NE(xml.find("<Row ss:Index=\"3\">"), std::string::npos);
    EXPECT_NE(xml.find("Fish &amp; chips &lt;b&gt; &amp;lt;"), std::string::npos);
    const auto grid = SMLReader::SplitXMLGrid(xml);
    ASSERT_TRUE(grid);
    // Unlike a CSV grid, a workbook grid has no spare column, so two fields give exactly two
    // columns.
    ASSERT_EQ(grid->size(), 2u);
    // Seven rows are the header and six data rows; the headers repeated on later sheets must not
    // come back as data.
    EXPECT_EQ(GridRows(*grid, 2, 7), rows);
}

TEST(Workbook, ReadsPrefixedElementsAndRefusesBadText) {
    const auto grid = SMLReader::SplitXMLGrid(
        "<ss:Workbook><ss:Worksheet><ss:Table><ss:Row><ss:Cell><ss:Data>a</ss:Data></ss:Cell>"
        "<ss:Cell><ss:Data>b</ss:Data></ss:Cell></ss:Row><ss:Row><ss:Cell><ss:Data>1</ss:Data>"
        "</ss:Cell></ss:Row></ss:Table></ss:Worksheet></ss:Workbook>");
    ASSERT_TRUE(grid);
    // The second row has one cell, and the missing one is filled with an empty string.
    EXPECT_EQ(GridRows(*grid, 2, 2), (Rows{{"a", "b"}, {"1", ""}}));
    // A well-formed workbook without sheets gives an empty grid, whereas the unclosed text below
    // gives no grid at all and a warning.
    EXPECT_TRUE(SMLReader::SplitXMLGrid("<Workbook/>")->empty());
    engine::LogCapture log;
    EXPECT_FALSE(SMLReader::SplitXMLGrid("<Workbook><Worksheet>"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Error importing XML file, exception: "));
}

// translationText leaves out the original language, so its entry 0 belongs to language 1, French.
const char* const kLines = R"(, "Languages": [{"name": "Original"}, {"name": "French"}],
    "lines": [{"lineID": 1, "text": "Hello", "translationText": ["Bonjour"]},
              {"lineID": 2, "text": "Door", "translationText": ["Porte"]}])";

class Importing : public SpeechFixture {
protected:
    // Hides the fixture's Start and must run first in a test, as it sets the languages pointer
    // that the other helpers use.
    void Start() {
        SpeechFixture::Start(kLines);
        languages = KickStarter::runtimeLanguages();
        ASSERT_NE(languages, nullptr);
        // Import errors quote the asset's name, as in "Error importing language from Lines".
        asset.name = "Lines";
    }
    void ImportText(const std::string& text, const std::string& language, int column,
                    bool ignoreEmpty = false) {
        asset.text = text;
        languages->ImportRuntimeTranslation(&asset, language, column, ignoreEmpty, false);
    }
    std::string Text(int lineID, int language) {
        const std::vector<std::string> t = languages->GetTranslations(lineID);
        return language - 1 < static_cast<int>(t.size()) ? t[static_cast<size_t>(language - 1)]
                                                         : "<none>";
    }
    RuntimeLanguages* languages = nullptr;
    engine::TextAsset asset;
};

TEST_F(Importing, CreatesThenUpdatesALanguage) {
    Start();
    // Column 0 holds the IDs and column 2 the German texts. The row with ID x cannot be matched to
    // a line; it is reported as row 3, counting the header as row 0, and the other rows are still
    // imported.
    const std::string file = "ID,Original,German\n1,Hello,Hallo[break]du\n2,Door,\nx,Bad,Oops\n";
    ImportText(file, "German", 2);
    // Original is 0 and French 1, so the new language is added at the end.
    ASSERT_EQ(languages->GetLanguageIndex("German"), 2);
    EXPECT_TRUE(game.log().Contains("Created new language German"));
    EXPECT_TRUE(
        game.log().Contains(LogType::Warning, "Error importing translation (ID:x) on row #3."));
    EXPECT_EQ(Text(1, 2), "Hallo\ndu");
    EXPECT_EQ(Text(2, 2), "");
    EXPECT_EQ(Text(1, 1), "Bonjour");

    // An empty cell blanks the earlier text unless empty cells are ignored.
    ImportText("ID,French\n1,Salut\n2,\n", "French", 1, true);
    EXPECT_TRUE(game.log().Contains("Updated language French"));
    EXPECT_EQ(Text(1, 1), "Salut");
    EXPECT_EQ(Text(2, 1), "Porte");
    ImportText("ID,French\n1,Salut\n2,\n", "French", 1, false);
    EXPECT_EQ(Text(2, 1), "");
}

TEST_F(Importing, RefusesMissingColumnsAndChangesNothing) {
    Start();
    struct Case {
        int column;
        const char* message;
    };
    const Case cases[] = {
        {0,
         "Error importing language from Lines - newTextColumn must be greater than zero, as "
         "the first column is reserved for ID numbers."},
        // Column 2 is the header's field count: only the grid's empty spare column is there.
        {2,
         "Cannot import translation file, as it does not have enough columns - searching for "
         "column index 2."},
        {5, "searching for column index 5."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        // Without clearing, a message from an earlier case could satisfy the checks of this one.
        game.log().Clear();
        // Tries a new language and then an existing one, since a refusal must neither create the
        // first nor alter the second.
        ImportText("ID,French\n1,Salut\n2,Huis\n", "Spanish", c.column);
        ImportText("ID,French\n1,Salut\n2,Huis\n", "French", c.column);
        EXPECT_TRUE(game.log().Contains(LogType::Warning, c.message));
        // This fragment occurs in both the "Created new language" and the "Updated language"
        // message, so one check rules out either.
        EXPECT_FALSE(game.log().Contains("language French"));
        EXPECT_EQ(languages->GetLanguageIndex("Spanish"), -1);
        EXPECT_EQ(Text(1, 1), "Bonjour");
    }
}

}  // namespace
}  // namespace QV::speechtest
