// What the order tab's tests start from: a chart that answers the request
// guard as the test says, the catalogue rows a test needs, and the order
// tab on a logged-in workstation, shown as the chart's first tab.
//
//     ScriptedDialogs dialogs;
//     OrderTab tab;                              // empty database, nurse 2001 with right 1
//     tab.catalogue.lab("CBC", "COMPLETE BLOOD COUNT", "HEM", 350);
//     tab.load();
//     tab.tick(*tab.page.lstListLaboratory, "CBC");
#pragma once

#include "kestrova/orders/orderhost.h"
#include "kestrova/orders/sendrequestspage.h"
#include "kestrova/common/testworkstation.h"
#include "support/forms/scripteddialogs.h"

#include <QGroupBox>
#include <QList>

class CatalogueList;

struct StubChart : OrderHost
{
    QString idNum = QStringLiteral("260400");
    RequestVerdict verdict = RequestVerdict::Allowed;
    RequestVerdict verdictWithoutCashBasis = RequestVerdict::Allowed;
    QStringList asked; // the departments the guard was asked for
    int closed = 0;

    ChartPatient patient;      // the header the save reads; its admission number is idNum
    int statusReloads = 0;

    QString admissionNumber() const override { return idNum; }
    ChartPatient chartPatient() const override
    {
        ChartPatient p = patient;
        p.admissionNumber = idNum;
        return p;
    }
    void Get_RequestStatus() override { ++statusReloads; }
    RequestVerdict requestVerdict(const QString &department) override
    {
        asked << department;
        return verdict;
    }
    RequestVerdict requestVerdictWithoutCashBasis(const QString &department) override
    {
        asked << department + QStringLiteral(" without cash basis");
        return verdictWithoutCashBasis;
    }
    void Close_Chart() override { ++closed; }
};

// Catalogue rows for a test database. Prices are those of room classes A
// to E (A to H for the picker departments); 0 leaves a class unpriced.
class TestCatalogue
{
public:
    explicit TestCatalogue(TestDatabase &db) : m_db(db) {}

    void lab(const QString &code, const QString &name, const QString &section = QStringLiteral("HEM"),
             double price = 350, const Value &stat = {}, const Value &common = Value("Y"),
             const Value &status = Value("A"));
    void xray(const QString &code, const QString &name, double price = 420, const Value &common = Value("Y"),
              const Value &status = Value("A"));
    void ultra(const QString &code, const QString &name, double price = 1400, const Value &common = Value("Y"));
    void departmentExam(const QString &department, const QString &code, const QString &name, double price = 900,
                        const Value &status = Value("A"));
    void specimen(const QString &exam, const QString &code, const Value &description);
    void profile(const QString &profile, const QStringList &members);
    void requestDepartment(const QString &revenueId, int order);
    // A service of an other-revenue section ("MI", "WC"), priced for the
    // classes A to H; classes from `unpricedFrom` on (a letter) have none.
    void otherRevenue(const QString &section, const QString &code, const QString &name, double price,
                      QChar unpricedFrom = u'I');

private:
    TestDatabase &m_db;
};

class OrderTab
{
public:
    explicit OrderTab(TestDatabase::Contents contents = TestDatabase::Contents::Empty);

    TestWorkstation t;
    StubChart chart;
    TestCatalogue catalogue;
    QGroupBox frame; // the chart's "Common Diagnostic Exams"
    SendRequestsPage page;

    Workstation &ws() { return t.ws(); }
    TestDatabase &database() { return t.database(); }
    // The signed-in nurse's rights text ("|1|2"; empty for none).
    void setRights(const QString &rights);

    void load() { page.Load_ExamCatalogues(); }

    // The line of the list whose exam code is `code` (-1 when not listed).
    static int lineOf(const CatalogueList &list, const QString &code);
    // A click on the line of that code, as the nurse gives it.
    void click(CatalogueList &list, const QString &code);

    // The cell of the order grid, and the codes of its lines in row order.
    QString cell(int row, int column) const;
    QStringList orderedCodes() const;
    bool isTicked(const CatalogueList &list, const QString &code) const;
};

// Expects the remarks dialog and answers it with Enter as it opened.
void expectRemarksEnter(ScriptedDialogs &dialogs);

// The two refusals of the shared checks: a pending request of the exam, and
// the question whether to repeat one processed today.
QString pendingMessage(const QDateTime &requested);
QString processedTodayMessage(const QDateTime &processed);

// An order tab on a server clock stopped at `now`, whose nurse answers
// through the test's dialogs.
struct ScriptedOrderTab : OrderTab
{
    ScriptedDialogs &dialogs;

    ScriptedOrderTab(ScriptedDialogs &d, const QDateTime &now);

    // A request of the exam already in the log book.
    void logBook(const QString &code, const QString &department, const QDateTime &requested,
                 const QDateTime &processed = {});
    // A tick that passes every check and the remarks dialog.
    void order(CatalogueList &list, const QString &code);
};

// A message a test expects (no title: the program's).
inline ScriptedDialogs::ExpectedMessage shown(const QString &text, const QString &title, Dialogs::Icon icon,
                                              Dialogs::Answer answer = Dialogs::Answer::Ok)
{
    ScriptedDialogs::ExpectedMessage m;
    m.text = text;
    m.title = title;
    m.icon = icon;
    m.answer = answer;
    return m;
}
