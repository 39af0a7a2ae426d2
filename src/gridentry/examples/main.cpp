// A host window with one GridEntry whose properties come from a saved
// property file, the way a host's form keeps them:
//   gridentry_example [--load FILE] [--save FILE] [--screenshot FILE]
// --save writes the control's properties after loading; --screenshot grabs
// the window and quits. Column settings are the host's own, set at run time.
#include "ui_supplieswindow.h"

#include <moravel/gridentry.h>
#include <moravel/propertybag.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>
#include <QTimer>

using Moravel::GridEntry;

namespace {

// Only the first column's width is among the saved properties; the others
// are the host's to set, like the column settings.
void configureColumns(GridEntry *grid)
{
    const int widths[] = {2200, 1000, 700, 1000, 1100, 1800};
    for (int c = 1; c < grid->cols() && c <= 6; ++c)
        grid->setColWidth(c, widths[c - 1]);
    grid->colControl(1, GridEntry::Button_Control);
    grid->colFormat(2, GridEntry::Alpha_Numeric_AllCaps_Format);
    grid->colMaxLength(2, 6);
    grid->colFormat(3, GridEntry::Integer_Format);
    grid->colControl(3, GridEntry::UpDown_Control);
    grid->colFormat(4, GridEntry::Currency_Format);
    grid->colFormat(5, GridEntry::Currency_Format);
    grid->colDisable(5, true);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption load(QStringLiteral("load"), QStringLiteral("Property file to load."), QStringLiteral("file"));
    const QCommandLineOption save(QStringLiteral("save"), QStringLiteral("Property file to write."), QStringLiteral("file"));
    const QCommandLineOption shot(QStringLiteral("screenshot"), QStringLiteral("Grab the window to a PNG and quit."), QStringLiteral("file"));
    parser.addOptions({load, save, shot});
    parser.process(app);

    QWidget window;
    Ui::SuppliesWindow ui;
    ui.setupUi(&window);
    GridEntry *grid = ui.gridEntry;
    QTextStream out(stdout);
    QTextStream err(stderr);

    if (parser.isSet(load)) {
        Moravel::JsonPropertyBag bag;
        QString error;
        if (!bag.load(parser.value(load), &error) || !grid->readProperties(bag, &error)) {
            err << "Could not load the grid's properties: " << error << Qt::endl;
            return 1;
        }
    } else {
        grid->initProperties();
    }
    configureColumns(grid);
    QObject::connect(grid, &GridEntry::leaveCell, [&] {
        ui.total->setText(QStringLiteral("Total: %1").arg(grid->columnTotal(4)));
    });

    out << "cols=" << grid->cols() << " rows=" << grid->rows() << " fixedRows=" << grid->fixedRows()
        << " fixedCols=" << grid->fixedCols() << " heading=" << grid->textMatrix(0, 1) << Qt::endl;

    if (parser.isSet(save)) {
        Moravel::JsonPropertyBag bag;
        QString error;
        if (!grid->writeProperties(bag, &error) || !bag.save(parser.value(save), &error)) {
            err << "Could not save the grid's properties: " << error << Qt::endl;
            return 1;
        }
    }

    window.show();
    grid->setFocus();
    if (parser.isSet(shot)) {
        QTimer::singleShot(0, [&] {
            grid->setTextMatrix(1, 1, QStringLiteral("Syringe 5 ml"));
            grid->setTextMatrix(1, 3, QStringLiteral("2"));
            grid->setTextMatrix(1, 4, QStringLiteral("3.50"));
            grid->setTextMatrix(1, 5, QStringLiteral("7.00"));
            grid->setRow(2);
            grid->setCol(1);
            grid->putTextBox();
            grid->setText(QStringLiteral("Gauze pad"));
            const bool saved = window.grab().save(parser.value(shot));
            app.exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
