#include "core/shell/ToolsCatalogue.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

QString makeProgram(const TestHome& home, const QString& name) {
    const QString path = home.path(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    return path;
}

} // namespace

TEST(ToolsCatalogue, ListsOnlyOtherInstalledProgramsWithAName) {
    TestHome home;
    const QString self = makeProgram(home, QStringLiteral("quorvin"));
    const QString other = makeProgram(home, QStringLiteral("notekeeper"));
    const QString unnamed = makeProgram(home, QStringLiteral("unnamed"));
    const QString ini = home.path(QStringLiteral("Tools.ini"));
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(QStringLiteral("A/Executable"), other);
        s.setValue(QStringLiteral("A/DisplayName"), QStringLiteral("Lorq NoteKeeper"));
        s.setValue(QStringLiteral("B/Executable"), self);
        s.setValue(QStringLiteral("B/DisplayName"), QStringLiteral("Quorvin itself"));
        s.setValue(QStringLiteral("C/Executable"), home.path(QStringLiteral("gone")));
        s.setValue(QStringLiteral("C/DisplayName"), QStringLiteral("Gone"));
        s.setValue(QStringLiteral("D/Executable"), unnamed);
    }
    const QList<ToolProgram> tools = ToolsCatalogue::read(ini, self);
    ASSERT_EQ(tools.size(), 1);
    EXPECT_EQ(tools[0].displayName, QStringLiteral("Lorq NoteKeeper"));
    EXPECT_EQ(tools[0].path, other);
    EXPECT_TRUE(ToolsCatalogue::read(home.path(QStringLiteral("missing.ini")), self).isEmpty());
}
