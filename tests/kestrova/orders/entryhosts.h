// Four small windows, one per family of entry windows, each configuring the
// keyed entry grid as its real windows do: the same policy, controls under
// the same names, and code lookups over a few fixed catalogue lines in place
// of the code-search and drug components. They let the engine be driven from
// the keyboard before the real windows exist.
#pragma once

#include "kestrova/orders/keyedentrygrid.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>

class QGroupBox;

class EntryHost : public QWidget
{
    Q_OBJECT
public:
    KeyedEntryGrid &entry() const { return *m_entry; }
    FlexGrid *grid() const { return m_entry->grid(); }
    TextBox *editor() const { return m_entry->editor(); }
    QString prompt() const { return m_entry->prompt()->text(); }
    QPushButton *deleteButton() const { return m_delete; }
    QPushButton *ignoreButton() const { return m_ignore; }

    // A lookup that fails as a database call would, to test the handling of
    // errors while a key is handled.
    void failLookups(bool on) { m_failLookups = on; }

protected:
    explicit EntryHost(const QString &caption);
    void finish(EntryPolicy policy, QWidget *container, QWidget *promptParent, int gridLeft, int gridTop,
                int gridWidth, int gridHeight);
    void throwIfFailing() const;

    KeyedEntryGrid *m_entry = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_ignore = nullptr;
    bool m_failLookups = false;
};

// frmRequest: examinations by code or first letters of the name.
class RequestHost : public EntryHost
{
    Q_OBJECT
public:
    RequestHost();

    // What the window's own hooks saw: the codes of the rows the delete
    // button removed (the window drops their profile rows), each accepted
    // commit as (row, column), and the keys its key-press component turned.
    QStringList deletedCodes;
    QList<QPair<int, int>> commits;
    int keysTurned = 0;

private:
    Commit lookupExam(KeyedEntryGrid &g, int row);
};

// frmCSREntry, frmPHEntry, frmTranscription.
class PharmacyHost : public EntryHost
{
    Q_OBJECT
public:
    enum class Window { CSREntry, PHEntry, Transcription };
    explicit PharmacyHost(Window window);

private:
    Commit lookupItem(KeyedEntryGrid &g, int row);
    Commit lookupDosage(KeyedEntryGrid &g, int row);
    Window m_window;
};

// The charge and assessment families share the department labels and the
// item lookup of column 2 (a stock item of a stock department, else a
// service); the assessment windows add the doctor of a doctor-fee row.
class DepartmentHost : public EntryHost
{
    Q_OBJECT
public:
    QStringList departmentTexts() const;

protected:
    DepartmentHost(const QString &caption, EntryPolicy policy, bool assessment);
    Commit lookupItem(KeyedEntryGrid &g, int row);

private:
    Commit lookupStock(KeyedEntryGrid &g, int row, const QString &department);
    Commit lookupService(KeyedEntryGrid &g, int row, const QString &department);
    Commit lookupDoctor(KeyedEntryGrid &g, int row);
    bool m_assessment;
    QList<QLabel *> m_departments;
};

// frmCharge, frmRecievable.
class ChargeHost : public DepartmentHost
{
    Q_OBJECT
public:
    enum class Window { Charge, Recievable };
    explicit ChargeHost(Window window);
};

// frmCashAssessment, frmAssessmentEntry.
class AssessmentHost : public DepartmentHost
{
    Q_OBJECT
public:
    enum class Window { CashAssessment, AssessmentEntry };
    explicit AssessmentHost(Window window);
};
