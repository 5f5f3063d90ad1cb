#pragma once

#include <QObject>

// Tooltips on or off for the whole program ("showhints"): while off, every tooltip event is eaten.
class TooltipSwitch : public QObject {
    Q_OBJECT
public:
    explicit TooltipSwitch(QObject* parent = nullptr);
    ~TooltipSwitch() override;
    void setEnabled(bool on) { m_on = on; }
    bool isEnabled() const { return m_on; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_on = true;
};
