/*
 * Creates tool buttons that carry their key as a property, and drop-down entries that do the same.
 * Clicks are passed on as the toolbar's own signals with that key, and the lookups search the same
 * property, so no separate table has to be kept in step.
 */
#include "toolbar.h"

#include <QMenu>
#include <QToolButton>

namespace {
constexpr const char *kKey = "toolbarKey";
}

ToolBar::ToolBar(QWidget *parent)
    : QToolBar(parent)
{
    setMovable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

ToolBar::ToolBar(const QString &name, QWidget *parent)
    : ToolBar(parent)
{
    setObjectName(name);
}

QToolButton *ToolBar::makeButton(const QString &key, const QString &caption, const QIcon &icon)
{
    auto *b = new QToolButton(this);
    b->setObjectName(objectName() + QStringLiteral(".") + key);
    b->setProperty(kKey, key);
    b->setText(caption);
    b->setIcon(icon);
    // Copied when the button is made, so set the toolbar's style before adding buttons.
    b->setToolButtonStyle(toolButtonStyle());
    connect(b, &QToolButton::clicked, this, [this, key] { emit buttonClicked(key); });
    addWidget(b);
    return b;
}

QToolButton *ToolBar::addButton(const QString &key, const QString &caption, const QIcon &icon)
{
    return makeButton(key, caption, icon);
}

QToolButton *ToolBar::addDropDown(const QString &key, const QString &caption, const QIcon &icon,
                                  const QList<Entry> &entries)
{
    QToolButton *b = makeButton(key, caption, icon);
    auto *menu = new QMenu(b);
    for (const Entry &e : entries) {
        QAction *a = menu->addAction(e.text);
        a->setProperty(kKey, e.key);
        // The key is copied into the handler, which outlives the caller's list.
        connect(a, &QAction::triggered, this, [this, k = e.key] { emit buttonMenuClicked(k); });
    }
    b->setMenu(menu);
    // The face still raises buttonClicked; only the arrow beside it opens the menu.
    b->setPopupMode(QToolButton::MenuButtonPopup);
    return b;
}

QToolButton *ToolBar::button(const QString &key) const
{
    for (QToolButton *b : findChildren<QToolButton *>())
        if (b->property(kKey).toString() == key)
            return b;
    return nullptr;
}

QAction *ToolBar::entry(const QString &key) const
{
    // Searches the menus of all the buttons, so an entry key used in two drop-downs finds only the
    // first.
    for (QToolButton *b : findChildren<QToolButton *>()) {
        if (!b->menu())
            continue;
        for (QAction *a : b->menu()->actions())
            if (a->property(kKey).toString() == key)
                return a;
    }
    return nullptr;
}
