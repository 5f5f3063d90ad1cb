#pragma once

#include <QImage>
#include <QWidget>

// The company logo on black: centred, and shrunk to fit when it is larger than the area.
class LogoView : public QWidget {
    Q_OBJECT
public:
    explicit LogoView(QWidget* parent = nullptr);
    const QImage& logo() const { return m_logo; }
    void setLogo(const QImage& logo);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_logo;
};
