// A tool button painted in one back colour with a thin border and its icon
// in the middle, for a button that blinks by changing colour many times a
// second. Changing the colour repaints the button and nothing else: a style
// sheet would parse, re-polish the button and lay its toolbar out again on
// every change.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QToolButton>

class ColorButton : public QToolButton
{
    Q_OBJECT
public:
    explicit ColorButton(QWidget *parent = nullptr);

    QColor backColor() const { return m_back; }
    void setBackColor(const QColor &color);
    QColor borderColor() const { return m_border; }
    void setBorderColor(const QColor &color);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The icon as painted, made again only when the icon, its size or the
    // button's state change: a themed icon is looked up anew at every paint.
    QPixmap iconPixmap(const QSize &size);

    QColor m_back = Qt::lightGray;
    QColor m_border = Qt::darkGray;
    QPixmap m_pixmap;
    qint64 m_pixmapKey = 0;
    QSize m_pixmapSize;
    bool m_pixmapEnabled = true;
};
