// A strip of tabs, each owning a page that holds its controls, on top of
// QTabWidget (whose setTabVisible and setTabEnabled hide and disable tabs).
//
// tabClicked(previousTab) is the strip's Click: raised whenever the current
// tab changes, whether the user clicked a tab or code called
// setCurrentIndex(), with currentIndex() already naming the new tab. A
// handler may change the tab again (a refused tab sends the user back to
// tab 0); that change raises its own Click. Building the strip raises none.
//
//     auto *page = tabSSTab1->addPage("&Send Requests");
//     auto *grid = new FlexGrid("mshflexOrders", page);
//     tabSSTab1->tabOf(grid);   // 0
#pragma once

#include <QTabWidget>

class TabStrip : public QTabWidget
{
    Q_OBJECT
public:
    explicit TabStrip(QWidget *parent = nullptr);
    TabStrip(const QString &name, QWidget *parent);

    // A new empty page under the caption ("&" marks the access key).
    QWidget *addPage(const QString &caption);
    QWidget *page(int tab) const { return widget(tab); }
    // The tab whose page holds the control (nested strips: the tab of this
    // strip), -1 when the control is on none of them.
    int tabOf(const QWidget *control) const;

signals:
    void tabClicked(int previousTab);

private:
    int m_current = -1;
    bool m_building = false;
};
