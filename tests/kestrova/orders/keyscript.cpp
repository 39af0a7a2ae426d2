/*
 * Splits a key script into runs of plain characters and key names in braces, then sends each in
 * turn as simulated key clicks to the widget that holds the focus.
 */
#include "keyscript.h"

#include <QApplication>
#include <QHash>
#include <QRegularExpression>
#include <QtTest/QTest>
#include <gtest/gtest.h>

void typeKeys(const QString &script)
{
    static const QHash<QString, Qt::Key> named{
        {QStringLiteral("Enter"), Qt::Key_Return}, {QStringLiteral("Home"), Qt::Key_Home},
        {QStringLiteral("End"), Qt::Key_End},      {QStringLiteral("Left"), Qt::Key_Left},
        {QStringLiteral("Right"), Qt::Key_Right},  {QStringLiteral("Up"), Qt::Key_Up},
        {QStringLiteral("Down"), Qt::Key_Down},    {QStringLiteral("F3"), Qt::Key_F3},
        {QStringLiteral("Backspace"), Qt::Key_Backspace},
    };
    static const QRegularExpression token(QStringLiteral("\\{(\\w+)\\}|[^{]+"));
    for (auto it = token.globalMatch(script); it.hasNext();) {
        const auto m = it.next();
        // Asked again for every token, because the keys sent before may have moved the focus.
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "no control has the focus before " << m.captured(0).toStdString();
        if (m.captured(1).isEmpty()) {
            QTest::keyClicks(focus, m.captured(0));
            continue;
        }
        // A failed assertion leaves this function alone; the calling test runs on.
        ASSERT_TRUE(named.contains(m.captured(1))) << m.captured(1).toStdString();
        QTest::keyClick(focus, named.value(m.captured(1)));
    }
}
