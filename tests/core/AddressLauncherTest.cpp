#include "core/util/AddressLauncher.h"
#include "core/util/AddressOpener.h"
#include "core/util/DesktopAddressOpener.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using Kind = AddressLauncher::Decision::Kind;

struct LaunchCase {
    const char* text;
    Kind kind;
    const char* address;
};

// GoogleTest finds this by argument type and uses it to name a failing case by its text instead of
// dumping the bytes of the struct.
void PrintTo(const LaunchCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class AddressLauncherDecide : public testing::TestWithParam<LaunchCase> {};

TEST_P(AddressLauncherDecide, mailWebOrNothing) {
    const LaunchCase& c = GetParam();
    const AddressLauncher::Decision decision = AddressLauncher::decide(QString::fromUtf8(c.text));
    EXPECT_EQ(decision.kind, c.kind);
    // The address is compared as std::string, so the contents count and not the pointers.
    EXPECT_EQ(decision.address.toStdString(), c.address);
}

INSTANTIATE_TEST_SUITE_P(Cases, AddressLauncherDecide,
                         testing::Values(LaunchCase{"john@example.com", Kind::Mail, "mailto:john@example.com"},
                                         LaunchCase{"MAILTO:john@example.com", Kind::Mail, "MAILTO:john@example.com"},
                                         LaunchCase{"MailTo:john@example.com", Kind::Mail, "MailTo:john@example.com"},
                                         LaunchCase{"john@www.example.com", Kind::Mail, "mailto:john@www.example.com"},
                                         LaunchCase{"@example", Kind::Nothing, ""},
                                         LaunchCase{"@www.example.com", Kind::Web, "@www.example.com"},
                                         LaunchCase{"example.com", Kind::Nothing, ""},
                                         LaunchCase{"www.example.com", Kind::Web, "www.example.com"},
                                         LaunchCase{"Www.Example.com", Kind::Web, "Www.Example.com"},
                                         LaunchCase{"HTTP://example.com", Kind::Web, "HTTP://example.com"},
                                         LaunchCase{"https://example.com/a", Kind::Web, "https://example.com/a"},
                                         LaunchCase{"  www.example.com  ", Kind::Web, "  www.example.com  "},
                                         LaunchCase{" john@example.com", Kind::Mail, "mailto: john@example.com"},
                                         LaunchCase{"ftp://example.com", Kind::Nothing, ""},
                                         LaunchCase{"   ", Kind::Nothing, ""}, LaunchCase{"", Kind::Nothing, ""}));

// Records the addresses in the order of the calls and opens nothing.
class RecordingOpener final : public AddressOpener {
public:
    void openUrl(const QString& address) override { opened << address; }
    QStringList opened;
};

// GoogleTest builds a new fixture for each test, so every test starts with an empty record.
class AddressLauncherOpen : public testing::Test {
protected:
    RecordingOpener opener;
};

// Three calls leave two entries: the bare domain is dropped without reaching the opener, and the
// leading space of the web address is handed on unchanged.
TEST_F(AddressLauncherOpen, handsOnlyMailAndWebAddressesToTheOpener) {
    AddressLauncher::open(QStringLiteral("john@example.com"), opener);
    AddressLauncher::open(QStringLiteral("example.com"), opener);
    AddressLauncher::open(QStringLiteral(" www.example.com"), opener);
    EXPECT_EQ(opener.opened,
              (QStringList{QStringLiteral("mailto:john@example.com"), QStringLiteral(" www.example.com")}));
}

struct SafeUrlCase {
    const char* address;
    const char* url; // "" when refused
};

void PrintTo(const SafeUrlCase& c, std::ostream* os) {
    *os << '"' << c.address << '"';
}

class DesktopAddressOpenerSafeUrl : public testing::TestWithParam<SafeUrlCase> {};

TEST_P(DesktopAddressOpenerSafeUrl, opensOnlyWebAndMailAddresses) {
    const SafeUrlCase& c = GetParam();
    // An invalid QUrl turns into an empty text, which lets one comparison cover both accepted and
    // refused addresses.
    const QUrl url = DesktopAddressOpener::safeUrl(QString::fromUtf8(c.address));
    EXPECT_EQ(url.toString().toStdString(), c.url);
}

INSTANTIATE_TEST_SUITE_P(Cases, DesktopAddressOpenerSafeUrl,
                         testing::Values(SafeUrlCase{"www.example.com", "http://www.example.com"},
                                         SafeUrlCase{"  www.example.com ", "http://www.example.com"},
                                         SafeUrlCase{"HTTPS://Example.com/a", "https://example.com/a"},
                                         SafeUrlCase{"http://www.example.com/x?q=1", "http://www.example.com/x?q=1"},
                                         SafeUrlCase{"mailto:john@example.com", "mailto:john@example.com"},
                                         SafeUrlCase{"MAILTO:john@example.com", "mailto:john@example.com"},
                                         SafeUrlCase{"", ""}));

// Card links and imported addresses are outside input: nothing but web and mail may reach the desktop.
TEST(DesktopAddressOpener, neverOpensALocalFileOrScript) {
    for (const char* address : {"file:///etc/passwd#www.", "javascript:alert(1)//www.", "smb://www.example.com/share",
                                "mailto:x@y.com@file:///home", "/home/user/www.run.desktop"}) {
        const QUrl url = DesktopAddressOpener::safeUrl(QString::fromUtf8(address));
        const QString scheme = url.scheme();
        // Either outcome is accepted: the address is refused as invalid, or it is read as one of
        // the three permitted schemes. The test does not fix which one applies.
        EXPECT_TRUE(!url.isValid() || scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                    scheme == QLatin1String("mailto"))
            << address << " -> " << url.toString().toStdString();
        // Checked separately from the scheme, so a local file would fail here even if the list
        // above were widened.
        EXPECT_FALSE(url.isLocalFile()) << address;
    }
}

} // namespace
