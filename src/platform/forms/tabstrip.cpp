/*
 * Turns QTabWidget's currentChanged into tabClicked by remembering the tab that was current
 * before.
 */
#include "tabstrip.h"

TabStrip::TabStrip(QWidget *parent)
    : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        const int previous = m_current;
        // Stored before the signal, so a handler that changes the tab again raises a Click with
        // the right previous tab.
        m_current = index;
        if (!m_building && previous != index)
            emit tabClicked(previous);
    });
}

TabStrip::TabStrip(const QString &name, QWidget *parent)
    : TabStrip(parent)
{
    setObjectName(name);
}

QWidget *TabStrip::addPage(const QString &caption)
{
    auto *page = new QWidget;
    // Adding the first page makes it current, which must not count as a Click.
    m_building = true;
    addTab(page, caption);
    m_building = false;
    m_current = currentIndex();
    return page;
}

int TabStrip::tabOf(const QWidget *control) const
{
    for (const QWidget *w = control; w; w = w->parentWidget()) {
        const int i = indexOf(const_cast<QWidget *>(w));
        if (i >= 0)
            return i;
    }
    return -1;
}
