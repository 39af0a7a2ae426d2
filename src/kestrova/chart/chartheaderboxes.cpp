/*
 * Reads and writes chart boxes by object name, hiding from the caller which kind of widget holds
 * the text. Both directions go through find() and then try the supported widget classes in turn,
 * so a new kind of box must be added to both.
 */
#include "chartheaderboxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <stdexcept>

QWidget *ChartBoxesByName::find(const QString &box) const
{
    // The search covers nested children. m_chart is a QPointer and turns null once the chart is
    // destroyed, which ends in the same exception as an unknown name.
    QWidget *found = m_chart ? m_chart->findChild<QWidget *>(box) : nullptr;
    if (!found)
        throw std::logic_error("The chart has no box " + box.toStdString());
    return found;
}

QString ChartBoxesByName::text(const QString &box) const
{
    QWidget *w = find(box);
    if (auto *line = qobject_cast<QLineEdit *>(w))
        return line->text();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(w))
        return plain->toPlainText();
    if (auto *rich = qobject_cast<QTextEdit *>(w))
        return rich->toPlainText();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    throw std::logic_error("The chart's " + box.toStdString() + " holds no text");
}

void ChartBoxesByName::setText(const QString &box, const QString &text)
{
    // setPlainText keeps markup in the text literal in the two editors.
    QWidget *w = find(box);
    if (auto *line = qobject_cast<QLineEdit *>(w))
        line->setText(text);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(w))
        plain->setPlainText(text);
    else if (auto *rich = qobject_cast<QTextEdit *>(w))
        rich->setPlainText(text);
    else if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(text);
    else
        throw std::logic_error("The chart's " + box.toStdString() + " holds no text");
}
