// The report viewer control: shows laid-out pages one at a time with page
// navigation, zoom (100 % when a document is set), a group tree that lists
// the report's groups (shown and usable only when enabled) and print and
// export buttons, which the window holding the viewer answers, since the
// print and file dialogs belong to the program's dialog seam.
#pragma once

#include "reportdocument.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QScrollArea;
class QSplitter;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QAction;

class ReportView : public QWidget
{
    Q_OBJECT

public:
    // Zoom choices that follow the window: the page's width, the whole page.
    static constexpr int kPageWidth = -1;
    static constexpr int kWholePage = -2;

    explicit ReportView(QWidget *parent = nullptr);
    ~ReportView() override;

    void setDocument(std::shared_ptr<const ReportDocument> document);
    const ReportDocument *document() const { return m_document.get(); }
    std::shared_ptr<const ReportDocument> sharedDocument() const { return m_document; }

    // On: the group tree shows and takes clicks; off: hidden and its button
    // gone, so it cannot be opened.
    void setGroupTreeEnabled(bool on);
    bool isGroupTreeEnabled() const { return m_groupTreeEnabled; }
    bool isGroupTreeShown() const;

    // A percentage, or kPageWidth / kWholePage.
    void setZoom(int zoom);
    int zoom() const { return m_zoom; }
    // The scale the page is drawn at now, 1.0 for 100 %.
    double scale() const;

    int pageCount() const { return m_document ? m_document->pageCount() : 0; }
    int currentPage() const { return m_page; } // 0-based
    void showPage(int page);
    void showFirstPage() { showPage(0); }
    void showPreviousPage() { showPage(m_page - 1); }
    void showNextPage() { showPage(m_page + 1); }
    void showLastPage() { showPage(pageCount() - 1); }

signals:
    void printRequested();
    void exportRequested();
    void pageChanged(int page);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    class PageWidget;

    void fillGroupTree();
    void groupClicked(QTreeWidgetItem *item);
    void zoomChosen(int index);
    void updatePage();

    std::shared_ptr<const ReportDocument> m_document;
    int m_page = 0;
    int m_zoom = 100;
    bool m_groupTreeEnabled = false;

    QToolBar *m_toolBar;
    QAction *m_first, *m_previous, *m_next, *m_last, *m_print, *m_export, *m_groupTreeToggle;
    QLabel *m_pageNumber;
    QComboBox *m_zoomBox;
    QSplitter *m_splitter;
    QTreeWidget *m_groupTree;
    QScrollArea *m_pageArea;
    PageWidget *m_pageWidget;
};
