#pragma once

#include <QAbstractScrollArea>
#include <QImage>

// The image viewer's large view: one picture at a scale on black, scrolled by the bars, dragged with
// the left button and zoomed by dragging with the right one or turning the wheel.
class ZoomView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ZoomView(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }
    double scale() const { return m_scale; }
    void setScale(double scale);

signals:
    void scaleChanged(double scale);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QSize scaledSize() const;
    void updateBars();

    QImage m_picture;
    double m_scale = 1.0;
    QPoint m_last;
};
