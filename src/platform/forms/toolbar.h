// A toolbar whose buttons are known by keys, some with a drop-down of
// entries that have keys of their own. Clicking a button's face raises
// buttonClicked(key); choosing a drop-down entry raises
// buttonMenuClicked(entryKey).
//
//     Toolbar1->addButton("Open", "Patient List", QIcon(":/open.png"));
//     Toolbar1->addDropDown("Report", "View Reports", {}, {{"Audit Report", "Audit"}, {"Monthly Report", "Month"}});
//     connect(Toolbar1, &ToolBar::buttonMenuClicked, this, [this](const QString &key) { ... });
#pragma once

#include <QIcon>
#include <QToolBar>

class QToolButton;

class ToolBar : public QToolBar
{
    Q_OBJECT
public:
    struct Entry
    {
        QString text;
        QString key;
    };

    explicit ToolBar(QWidget *parent = nullptr);
    ToolBar(const QString &name, QWidget *parent);

    QToolButton *addButton(const QString &key, const QString &caption, const QIcon &icon = {});
    QToolButton *addDropDown(const QString &key, const QString &caption, const QIcon &icon,
                             const QList<Entry> &entries);
    QToolButton *button(const QString &key) const;
    // The drop-down entry with that key, nullptr when there is none.
    QAction *entry(const QString &key) const;

signals:
    void buttonClicked(const QString &key);
    void buttonMenuClicked(const QString &key);

private:
    QToolButton *makeButton(const QString &key, const QString &caption, const QIcon &icon);
};
