// A label that answers the mouse, for the screens' link labels and captions
// with Click, DblClick and MouseMove handlers.
#pragma once

#include <QLabel>

class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);
    Label(const QString &name, const QString &text, QWidget *parent);

signals:
    void clicked();
    void doubleClicked();
    // The pointer moved over the label; pos in the label's coordinates.
    void mouseMoved(const QPoint &pos);
    void mousePressed(Qt::MouseButton button, const QPoint &pos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
