// A multi-line entry box (notes, findings) on top of QPlainTextEdit, with the
// keys of the program's other boxes: Tab moves the focus on rather than
// typing a tab, and a box that advances on Enter takes Enter as one Tab
// stroke in place of a new line. Lines wrap at the box's width; the vertical
// scroll bar is always shown. read-only is the locked box.
//
// textChanged is the box's Change: it is raised also when code sets the text;
// setTextQuietly() is the program's own clear that raises nothing.
#pragma once

#include <QPlainTextEdit>

class TextArea : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TextArea(QWidget *parent = nullptr);
    TextArea(const QString &name, QWidget *parent);

    QString text() const { return toPlainText(); }
    void setText(const QString &text) { setPlainText(text); }
    // Sets the text without raising textChanged.
    void setTextQuietly(const QString &text);

    void setAdvancesOnEnter(bool on) { m_advancesOnEnter = on; }
    bool advancesOnEnter() const { return m_advancesOnEnter; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_advancesOnEnter = false;
};
