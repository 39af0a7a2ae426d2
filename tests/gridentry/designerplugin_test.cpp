// Qt Designer finds GridEntry through its plugin.
#include "gridentryfixture.h"

#include <QPluginLoader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

using namespace gridtest;

TEST(GridEntryDesignerPlugin, LoadsAndCreatesTheControl)
{
    QPluginLoader loader(QStringLiteral(MORAVEL_DESIGNER_PLUGIN));
    ASSERT_TRUE(loader.load()) << loader.errorString().toStdString();
    auto *entry = qobject_cast<QDesignerCustomWidgetInterface *>(loader.instance());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name(), QStringLiteral("Moravel::GridEntry"));
    EXPECT_EQ(entry->group(), QStringLiteral("Moravel"));
    EXPECT_EQ(entry->includeFile(), QStringLiteral("moravel/gridentry.h"));
    EXPECT_FALSE(entry->toolTip().isEmpty());
    EXPECT_FALSE(entry->icon().isNull());
    EXPECT_FALSE(entry->isContainer());
    EXPECT_TRUE(entry->domXml().contains(QStringLiteral("class=\"Moravel::GridEntry\"")));
    // uic writes what the default XML sets into the host's form: a tip there
    // would show over every cell at run time.
    EXPECT_FALSE(entry->domXml().contains(QStringLiteral("toolTip"), Qt::CaseInsensitive)) << entry->domXml().toStdString();

    QWidget form;
    std::unique_ptr<QWidget> widget(entry->createWidget(&form));
    auto *grid = qobject_cast<GridEntry *>(widget.get());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->cols(), 2);
    EXPECT_EQ(grid->toolTipText(), QString());
    EXPECT_EQ(grid->toolTip(), QString());
    // Designer keeps what it reads through the properties in the .ui file.
    EXPECT_TRUE(grid->setProperty("rows", 7));
    EXPECT_EQ(grid->property("rows").toInt(), 7);
    EXPECT_EQ(grid->property("updateGrid").value<GridEntry::enumUpdate>(), GridEntry::Update_Immediately);

    // A value the grid refuses, typed into Designer's property editor, is
    // dropped without a notice instead of raising out of Designer.
    QStringList notices;
    QObject::connect(grid, &GridEntry::propertyChanged, [&](const QString &name) { notices << name; });
    EXPECT_NO_THROW(grid->setProperty("fixedRows", 9));
    EXPECT_NO_THROW(grid->setProperty("rows", -4));
    EXPECT_EQ(grid->fixedRows(), 1);
    EXPECT_EQ(grid->rows(), 7);
    EXPECT_TRUE(notices.isEmpty());
    // Outside a designer the same value raises.
    GridEntry plain;
    EXPECT_THROW(plain.setProperty("fixedRows", 9), Moravel::GridEntryError);
}
