// A status bar of panels, numbered from 1 as the screens number them. A
// panel shows a text, or keeps itself up to date: the time, the date, the
// Caps Lock or Num Lock state.
//
//     StbEr->addPanel(StatusBar::Text, "USER'S INITIAL ");
//     StbEr->addPanel(StatusBar::Time);
//     StbEr->setPanelText(2, user.Initial);
//     StbEr->panel(7)->setToolTip(longDate);
//
// The clock panels follow the machine's clock, read every second (refresh()
// reads it at once). The keyboard gives no portable way to ask for its lock
// states, so they are followed from the lock keys pressed while the program
// runs, starting from off.
#pragma once

#include <QLabel>
#include <QList>
#include <QStatusBar>

class QTimer;

class StatusBar : public QStatusBar
{
    Q_OBJECT
public:
    enum PanelKind { Text, Time, Date, CapsLock, NumLock };

    explicit StatusBar(QWidget *parent = nullptr);
    StatusBar(const QString &name, QWidget *parent);

    // A panel at the end; a width (twips) of 0 sizes it to its text, and a
    // stretching panel takes the room left over.
    QLabel *addPanel(PanelKind kind = Text, const QString &text = {}, int widthTwips = 0, bool stretch = false);
    QLabel *panel(int number) const;
    int panelCount() const { return int(m_panels.size()); }
    PanelKind panelKind(int number) const;
    QString panelText(int number) const;
    void setPanelText(int number, const QString &text);

    void refresh();

    static bool isCapsLockOn();
    static bool isNumLockOn();

private:
    struct Panel
    {
        PanelKind kind;
        QLabel *label;
    };

    QList<Panel> m_panels;
    QTimer *m_clock = nullptr;
};
