// The hospital's files grown by years of the past: the patient records of a
// set of files (every table with a hospital or admission number: patients,
// stays, visits, results, notes, vital signs, postings, ...) copied once for
// each year before, so a bench can ask what a nurse's screen costs when the
// files hold ten or a hundred times the records of today.
//
// A copy keeps every value of the row it copies but three: the numbers that
// tie a patient's records together (hospital, admission, request, slip and
// control numbers) get the year's prefix, so each copy is a set of patients
// of its own; every date and time moves back by the copy's years; and what
// is still open today (a stay, a visit, a result not printed, an account not
// billed, a discharge notice not cleared) was closed on that year's day. Rows with an integer key of their
// own get a new one.
//
//     TestDatabase db(TestDatabase::Contents::Demo);
//     addPastYears(db.db(), 99, TestDatabase::demoNow()); // 100 times the demo
#pragma once

#include <QDateTime>

class SqliteConnection;

// Adds `years` copies of the records the files hold now, one transaction.
// Returns the rows added.
qint64 addPastYears(SqliteConnection &db, int years, const QDateTime &today);
