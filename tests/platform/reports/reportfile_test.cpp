// Reading report files: finding them whatever the case of their names,
// refusing wrong files with a message that names the report and the place,
// and filling parameter fields in the file's order.
#include "reporttestsupport.h"

#include "platform/reports/filelookup.h"
#include "platform/reports/reporterror.h"
#include "platform/values/datetimes.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace reporttest;

namespace {

// Runs the action and hands back the text of the ReportError it throws, or a null string when it
// throws nothing. An exception of another type is not caught here and fails the calling test.
QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const ReportError &e) {
        return e.message();
    }
    return QString();
}

} // namespace

TEST(ReportFileLookup, FindsTheFileWhateverTheCaseOfItsNameAndFolder)
{
    // An empty name gives the fixtures folder itself, which findInFolder then searches.
    const QString folder = fixturePath(QString());
    const QString expected = QDir(folder).absoluteFilePath(QStringLiteral("Ward_Log.RPT"));
    // absoluteFilePath does not look up the spelling on disk, so each comparison holds only if the
    // lookup returns the name as the folder lists it, Ward_Log.RPT, and not the spelling that was
    // asked for.
    for (const QString &spelling : {QStringLiteral("Ward_Log.RPT"), QStringLiteral("ward_log.rpt"),
                                    QStringLiteral("WARD_LOG.Rpt")}) {
        SCOPED_TRACE(spelling.toStdString());
        EXPECT_EQ(QFileInfo(reports::findInFolder(folder, spelling)).absoluteFilePath(), expected);
        // Folders in front of the name are dropped: \Reports\ward_log.rpt is found straight in the
        // folder, though that has no such path below it.
        EXPECT_EQ(QFileInfo(reports::findInFolder(folder, QStringLiteral("\\Reports\\") + spelling)).absoluteFilePath(),
                  expected);
    }
    // A folder spelt in other capitals, and back-slashes as separators.
    QString mixed = QDir(folder).absolutePath();
    // This has to come before the slashes are turned, because it looks for a forward slash in
    // front of the folder's name. The folder must be called fixtures in lower case, or the path
    // stays as it is and only the file's name is put to the test.
    mixed.replace(QStringLiteral("/fixtures"), QStringLiteral("/FIXTURES"));
    mixed.replace(u'/', u'\\');
    EXPECT_EQ(QFileInfo(reports::findFileIgnoringCase(mixed + QStringLiteral("\\ward_log.rpt"))).absoluteFilePath(),
              expected);
    // Not finding a file is an empty result here and no exception; Report::open is what turns it
    // into an error. An empty name counts as not found too, although the folder itself exists.
    EXPECT_TRUE(reports::findInFolder(folder, QStringLiteral("No_Such_Report.RPT")).isEmpty());
    EXPECT_TRUE(reports::findInFolder(folder, QString()).isEmpty());
}

TEST(ReportFile, OpensUnderAnyCaseAndRefusesAMissingFileByName)
{
    // The report takes its name from the disk, so later messages show Ward_Log.RPT whichever
    // spelling opened it.
    auto report = Report::open(fixturePath(QStringLiteral("WARD_LOG.rpt")));
    EXPECT_EQ(report->fileName(), QStringLiteral("Ward_Log.RPT"));
    EXPECT_EQ(report->parameterCount(), 5);

    // With no file on disk to take a spelling from, the message repeats the requested name,
    // without its folder.
    const QString message = errorOf([] { Report::open(fixturePath(QStringLiteral("Audit_report.RPT"))); });
    EXPECT_EQ(message, QStringLiteral("The report Audit_report.RPT cannot be found."));
}

TEST(ReportFile, RefusesAWrongFileNamingTheReportAndThePlace)
{
    // Each case is a whole report file with one thing wrong in it. The case with {sum(Amount)
    // needs the R"j( delimiter, because its text holds a closing parenthesis followed by a quote,
    // which would end a plain raw string early.
    const struct
    {
        const char *json;
        const char *message;
    } cases[] = {
        {"{ \"format\": 1,\n \"title\": }", "Bad.RPT cannot be read: line 2:"},
        {"[1, 2]", "Bad.RPT cannot be read: it is not a report file."},
        {R"({ "format": 2 })", "\"format\" must be 1"},
        {R"({ "format": 1, "colour": "red" })", "unknown key \"colour\""},
        {R"({ "format": 1, "bands": { "detail": { "height": 200, "items": [ { "type": "text", "x": 0, "text": "A" } ] } } })",
         "bands.detail.items[0]: \"width\" is missing"},
        {R"({ "format": 1, "bands": { "detail": { "height": 200, "items": [ { "type": "text", "width": 10, "height": 10, "text": "A", "widht": 3 } ] } } })",
         "bands.detail.items[0]: unknown key \"widht\""},
        {R"({ "format": 1, "bands": { "title": { "height": 200, "items": [ { "type": "text", "width": 10, "height": 10, "text": "{?Missing}" } ] } } })",
         "in \"{?Missing}\": no parameter named \"Missing\""},
        {R"({ "format": 1, "bands": { "title": { "height": 200, "items": [ { "type": "text", "width": 10, "height": 10, "text": "{#page:money}" } ] } } })",
         "unknown format \"money\""},
        {R"j({ "format": 1, "bands": { "title": { "height": 200, "items": [ { "type": "text", "width": 10, "height": 10, "text": "Total {sum(Amount)" } ] } } })j",
         "a \"{\" without its \"}\""},
        {R"({ "format": 1, "bands": { "title": { "height": 200, "items": [ { "type": "text", "width": 10, "height": 10, "text": "{Amount}" } ] } } })",
         "the field \"Amount\" is used but the report has no \"data\""},
        {R"({ "format": 1, "data": { "statement": "SELECT 1", "arguments": ["DateFrom"] } })",
         "\"DateFrom\" in \"arguments\" is not a parameter"},
        {R"({ "format": 1, "data": { "statement": "SELECT 1", "procedure": "STATION..sp_X" } })",
         "give either \"procedure\" or \"statement\""},
        {R"({ "format": 1, "parameters": [ { "name": "A" }, { "name": "a" } ] })", "the name \"a\" is used twice"},
        {R"({ "format": 1, "parameters": [ { "name": "A", "type": "money" } ] })", "unknown type \"money\""},
        {R"({ "format": 1, "bands": { "summary": { "height": 200, "items": [ { "type": "subreport", "name": "Bill" } ] } } })",
         "there is no subreport \"Bill\""},
        {R"({ "format": 1, "subreports": { "Bill": { "page": {} } } })", "subreports.Bill: unknown key \"page\""},
        {R"({ "format": 1, "data": { "statement": "-" }, "bands": { "summary": { "height": 200, "items": [ { "type": "chart", "width": 10, "height": 10, "category": "Day", "value": "Result", "rangeLow": "Low" } ] } } })",
         "a range needs both \"rangeLow\" and \"rangeHigh\""},
        {R"({ "format": 1, "data": { "given": true, "statement": "SELECT 1" } })", "\"given\" is true and stands alone"},
        {R"({ "format": 1, "data": { "given": false } })", "\"given\" is true and stands alone"},
        {R"({ "format": 1, "page": { "size": "Tabloid" } })", "unknown page size \"Tabloid\""},
        {R"({ "format": 1, "subreports": { "Top": { "file": "No_Such_Banner.rpt" } } })",
         "subreports.Top: the subreport file \"No_Such_Banner.rpt\" cannot be read"},
        {R"({ "format": 1, "subreports": { "Top": { "file": "Ward_Banner.rpt", "bands": {} } } })",
         "subreports.Top: unknown key \"bands\""},
        {R"({ "format": 1, "subreports": { "Top": { "file": "Ward_Notice.rpt" } } })",
         "subreports.Top (Ward_Notice.rpt).subreports.Banner: a subreport read from a file cannot read another file"},
        {R"({ "format": 1, "subreports": { "Top": { "file": "Ward_Log.RPT" } } })",
         "subreports.Top (Ward_Log.RPT): unknown key \"page\""},
        {R"({ "format": 1, "subreports": { "Top": { "file": "Ward_Banner.rpt", "values": ["{?Dept}"] } } })",
         "subreports.Top.values[0]: in \"{?Dept}\": no parameter named \"Dept\""},
        {R"({ "format": 1, "data": { "statement": "SELECT 1" }, "subreports": { "Top": { "file": "Ward_Banner.rpt", "values": ["{DeptName}"] } } })",
         "subreports.Top.values[0]: in \"{DeptName}\": the field \"DeptName\": a subreport's values take only"},
        {R"({ "format": 1, "subreports": { "Top": { "file": "Ward_Banner.rpt", "values": ["page {#page}"] } } })",
         "subreports.Top.values[0]: in \"page {#page}\": a subreport's values take only the report's parameters and title"},
        {R"({ "format": 1, "subreports": { "Top": { "file": "Ward_Banner.rpt", "values": [] } } })",
         "subreports.Top.values: must be a list of texts"},
        {R"({ "format": 1, "subreports": { "Top": { "file": "Ward_Banner.rpt", "values": [3] } } })",
         "subreports.Top.values[0]: must be a text"},
        {R"({ "format": 1, "page": { "margins": { "left": 6500, "right": 6500 } } })", "the margins leave no room"},
        {R"({ "format": 1, "bands": { "title": { "height": 200, "items": [ { "type": "picture", "width": 10, "height": 10, "file": "none.png" } ] } } })",
         "the picture \"none.png\" cannot be read"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        // No file called Bad.RPT is needed: the text is read directly and the second argument only
        // supplies the name for the messages.
        const QString message = errorOf([&] { reportFromText(c.json, QStringLiteral("Bad.RPT")); });
        // The start must name the outer report even when the error lies in a subreport's file, as
        // with Ward_Log.RPT, whose own name comes later as part of the place.
        EXPECT_TRUE(message.startsWith(QStringLiteral("The report Bad.RPT cannot be read: "))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.message))) << message.toStdString();
    }
}

TEST(ReportParameters, ConvertsEachValueToItsFieldsTypeOrRefusesItByName)
{
    // Label gives no type and so takes texts. The other three each have a type that values are
    // converted to when they are set.
    auto report = reportFromText(R"({ "format": 1, "parameters": [
        { "name": "Label" }, { "name": "Count", "type": "number" },
        { "name": "Day", "type": "date" }, { "name": "Moment", "type": "datetime" } ] })");
    const QDateTime moment = values::makeDateTime(2026, 3, 4, 13, 30);
    const struct
    {
        // Position in the list above, from zero: 0 Label, 1 Count, 2 Day, 3 Moment.
        int field;
        Value given;
        // An accepted blank may also be Null: a number or date field turns blank text into Null,
        // while the text field keeps "" as an empty text. A date field cuts off the time, so 1:30
        // PM on March 4 becomes March 4 at midnight.
        Value expected; // Null when refused
        bool refused;
    } cases[] = {
        {0, Value(12), Value("12"), false},
        {0, Value(moment), Value("03/04/2026 01:30:00 PM"), false},
        {0, Value(""), Value(""), false},
        {1, Value("12.5"), Value(12.5), false},
        {1, Value(7), Value(7), false},
        {1, Value(" "), Value(), false},
        {1, Value("12A"), Value(), true},
        {2, Value("03/04/2026"), Value(values::makeDateTime(2026, 3, 4)), false},
        {2, Value(moment), Value(values::makeDateTime(2026, 3, 4)), false},
        {2, Value(""), Value(), false},
        {2, Value("abc"), Value(), true},
        {2, Value(5), Value(), true},
        {3, Value("3/4/2026 1:30 PM"), Value(moment), false},
        {3, Value(), Value(), false},
    };
    // All cases share one report, and their order matters. The blank for Count comes after 7, and
    // the blank for Day after a real date, so a Null there shows that the old value was cleared
    // and not just never set.
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("field %1, value %2").arg(c.field).arg(c.given.toString()).toStdString());
        const QString message = errorOf([&] { report->setParameterValue(c.field, c.given); });
        if (c.refused) {
            // Test.RPT is the name reportFromText gives when the caller passes none.
            EXPECT_TRUE(message.startsWith(QStringLiteral("The report Test.RPT cannot take \"%1\" for its parameter %2")
                                               .arg(c.given.toString(), report->parameterName(c.field))))
                << message.toStdString();
            // After a refusal only the message is checked, not what the field holds.
            continue;
        }
        EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        EXPECT_EQ(report->parameterValue(c.field), c.expected);
    }
}

TEST(ReportParameters, FillsFieldsInOrderIgnoringSurplusValuesAndLeavingTheRestEmpty)
{
    const QByteArray fiveFields = R"({ "format": 1, "parameters": [
        { "name": "A" }, { "name": "B" }, { "name": "C" }, { "name": "D" }, { "name": "E" } ] })";
    const struct
    {
        // Values go to the fields by position, with no names involved.
        ValueList given;
        QStringList expected; // "<null>" for a field left without a value
    } cases[] = {
        {{"1", "2", "3"}, {"1", "2", "3", "<null>", "<null>"}},
        {{"1", "2", "3", "4", "5", "6", "7"}, {"1", "2", "3", "4", "5"}},
        {{}, {"<null>", "<null>", "<null>", "<null>", "<null>"}},
        {{"", "2"}, {"", "2", "<null>", "<null>", "<null>"}},
    };
    for (const auto &c : cases) {
        // A new report for each case, so that no value from the case before can fill a field that
        // should be empty.
        auto report = reportFromText(fiveFields);
        report->setParameterValues(c.given);
        QStringList got;
        // Null and empty text both read as "" once turned into text. The marker keeps them apart,
        // as in the last case, where the first field was given "" and the third was given nothing.
        for (int i = 0; i < report->parameterCount(); ++i)
            got.append(report->parameterValue(i).isNull() ? QStringLiteral("<null>") : report->parameterValue(i).toString());
        EXPECT_EQ(got, c.expected);
    }
    // A report without fields takes any list, the empty one included.
    auto none = reportFromText(R"({ "format": 1 })");
    none->setParameterValues({});
    none->setParameterValues({"surplus"});
    EXPECT_EQ(none->parameterCount(), 0);
}

TEST(ReportFile, ASubreportOfASharedFileFollowsTheValuesAndTitleOfItsReport)
{
    auto report = Report::open(fixturePath(QStringLiteral("Ward_Notice.rpt")));
    // The pointer is fetched once and read after each change, so the checks below show that the
    // report updates this same subreport. The lower-case name also finds Banner.
    Report *banner = report->subreport(QStringLiteral("banner"));
    ASSERT_NE(banner, nullptr);
    ASSERT_EQ(banner->parameterCount(), 3);
    // The banner's three values joined with bars: the report's title, a sentence with the
    // department in capitals, and the department as it was typed.
    auto values = [&] {
        QStringList got;
        for (int i = 0; i < banner->parameterCount(); ++i)
            got << banner->parameterValue(i).toString();
        return got.join(u'|');
    };
    // The two spaces are where the missing department would stand; an empty parameter leaves the
    // text around it untouched.
    EXPECT_EQ(values(), QStringLiteral("WARD NOTICE|NOTICE TO  STAFF|")) << "linked at the opening, before any value";
    report->setParameterValues({"icu", "12/30/2026"});
    EXPECT_EQ(values(), QStringLiteral("WARD NOTICE|NOTICE TO ICU STAFF|icu"));
    // Setting the title refreshes the linked values by itself, with no need to set the parameters
    // again.
    report->setTitle(QStringLiteral("LUMERIC GENERAL HOSPITAL"));
    EXPECT_EQ(values(), QStringLiteral("LUMERIC GENERAL HOSPITAL|NOTICE TO ICU STAFF|icu"));
    // Changing a single field refreshes the links just as setting the whole list does.
    report->setParameterValue(0, Value("ward"));
    EXPECT_EQ(values(), QStringLiteral("LUMERIC GENERAL HOSPITAL|NOTICE TO WARD STAFF|ward"));
    // A value the report refuses leaves the banner as it was.
    EXPECT_THROW(report->setParameterValues({"er", "not a day"}), ReportError);
    // The first value, er, would be acceptable alone, but the list fails at its date and the
    // banner must not show half of it.
    EXPECT_EQ(values(), QStringLiteral("LUMERIC GENERAL HOSPITAL|NOTICE TO WARD STAFF|ward"));
}

TEST(ReportFile, SubreportsAreFoundByNameIgnoringCaseWithTheirOwnFields)
{
    auto report = Report::open(fixturePath(QStringLiteral("Ward_Summary.rpt")));
    EXPECT_EQ(report->parameterCount(), 0);
    Report *sub = report->subreport(QStringLiteral("patientlist"));
    ASSERT_NE(sub, nullptr);
    // The subreport's fields are its own: the report around it has none, and this one must be
    // given its value separately.
    EXPECT_EQ(sub->parameterCount(), 1);
    EXPECT_EQ(sub->parameterName(0), QStringLiteral("Dept"));
    // An unknown name gives a null pointer and no error, so callers have to check before using it.
    EXPECT_EQ(report->subreport(QStringLiteral("HospitalBill")), nullptr);
}
