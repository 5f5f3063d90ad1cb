#pragma once

#include <QString>

#include <utility>

// What an operation that may be refused or fail reports: done, or why not in the system's words.
// Success is said, never read from an empty text.
class [[nodiscard]] OperationResult {
public:
    static OperationResult done() { return OperationResult(true, {}); }
    static OperationResult failed(QString why) { return OperationResult(false, std::move(why)); }

    bool ok() const { return m_ok; }
    const QString& why() const { return m_why; }

private:
    OperationResult(bool ok, QString why) : m_ok(ok), m_why(std::move(why)) {}

    bool m_ok;
    QString m_why;
};
