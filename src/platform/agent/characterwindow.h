// The window an assistant character stands in: frameless, on top of the
// other windows, transparent around the character, with the speech balloon
// above it. It never takes the focus from the window the user works in.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QWidget>

class CharacterWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kBalloonHeight = 84;
    static constexpr int kWidth = 300;

    explicit CharacterWindow(QSize frameSize);

    void setFrame(const QImage &frame);
    void setBalloonText(const QString &text);
    void setBalloonVisible(bool visible);
    bool isBalloonVisible() const { return m_balloonVisible; }
    const QString &balloonText() const { return m_balloonText; }
    // Puts the character's top-left corner at this screen point.
    void placeCharacterAt(QPoint topLeft);

signals:
    void doubleClicked(int button, int shift, int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QPainterPath balloonPath() const;
    // Shapes the window to the character and its balloon, so it stands
    // free on a desktop that composes no transparent windows too.
    void updateShape();

    QSize m_frameSize;
    QImage m_frame;
    QString m_balloonText;
    bool m_balloonVisible = false;
};
