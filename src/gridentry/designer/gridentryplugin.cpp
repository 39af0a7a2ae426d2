// The Designer plugin only describes the control and creates it; the
// control itself lives in libmoravel.so.
#include "gridentryplugin.h"

#include "../designtime.h"

#include <moravel/gridentry.h>

#include <QIcon>

GridEntryPlugin::GridEntryPlugin(QObject *parent)
    : QObject(parent)
{
}

QString GridEntryPlugin::name() const
{
    return QStringLiteral("Moravel::GridEntry");
}

QString GridEntryPlugin::group() const
{
    return QStringLiteral("Moravel");
}

QString GridEntryPlugin::toolTip() const
{
    return QStringLiteral("Keyed data-entry grid with an in-cell editor");
}

QString GridEntryPlugin::whatsThis() const
{
    return QStringLiteral("A grid whose current cell is edited in place, with a \"...\" button or a spinner per column, "
                          "per-column formats (text, capitals, currency, integer) and maximum lengths.");
}

QString GridEntryPlugin::includeFile() const
{
    return QStringLiteral("moravel/gridentry.h");
}

// The path names a Qt resource compiled into the plugin. If the resource were absent, QIcon would
// come out without an image and raise no error.
QIcon GridEntryPlugin::icon() const
{
    return QIcon(QStringLiteral(":/moravel/gridentry.png"));
}

// False keeps Designer from letting other widgets be dropped into the grid.
bool GridEntryPlugin::isContainer() const
{
    return false;
}

QWidget *GridEntryPlugin::createWidget(QWidget *parent)
{
    // The parent owns the new grid, as with any Qt child widget. The design-time mark goes on
    // before initProperties, so the grid already counts as placed in a designer when its starting
    // properties are put in.
    auto *grid = new Moravel::GridEntry(parent);
    Moravel::setDesignTime(grid, true);
    grid->initProperties();
    return grid;
}

bool GridEntryPlugin::isInitialized() const
{
    return m_initialized;
}

void GridEntryPlugin::initialize(QDesignerFormEditorInterface *)
{
    m_initialized = true;
}

// The class attribute has to stay equal to what name() returns, since Designer matches the two.
// The geometry is the size a freshly dropped grid gets, 377 by 261 pixels.
QString GridEntryPlugin::domXml() const
{
    return QStringLiteral(
        "<ui language=\"c++\">\n"
        " <widget class=\"Moravel::GridEntry\" name=\"gridEntry\">\n"
        "  <property name=\"geometry\">\n"
        "   <rect><x>0</x><y>0</y><width>377</width><height>261</height></rect>\n"
        "  </property>\n"
        " </widget>\n"
        "</ui>\n");
}
