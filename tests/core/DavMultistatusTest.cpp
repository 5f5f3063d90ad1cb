#include "core/sync/DavMultistatus.h"

#include <gtest/gtest.h>

namespace {

// Answers as servers spell them: prefixes of their choice, a refused propstat beside a good one, a
// member removed since a token, and answers that are no multistatus.
struct MultistatusCase {
    const char* name;
    const char* body;
    bool ok;
    size_t resources;
    const char* firstHref;
    int firstStatus;
    const char* firstEtag;
    const char* token;
};

class DavMultistatusTest : public ::testing::TestWithParam<MultistatusCase> {};

TEST_P(DavMultistatusTest, readsWhatTheSyncNeeds) {
    const MultistatusCase& c = GetParam();
    const DavMultistatus parsed = DavMultistatus::parse(QByteArray(c.body));
    EXPECT_EQ(parsed.ok(), c.ok) << qPrintable(parsed.error);
    if (!c.ok)
        return; // nothing of it is to be trusted
    ASSERT_EQ(parsed.resources.size(), c.resources);
    EXPECT_EQ(parsed.syncToken, QString::fromUtf8(c.token));
    if (c.resources == 0)
        return;
    EXPECT_EQ(parsed.resources[0].href, QString::fromUtf8(c.firstHref));
    EXPECT_EQ(parsed.resources[0].status, c.firstStatus);
    EXPECT_EQ(parsed.resources[0].etag, QString::fromUtf8(c.firstEtag));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DavMultistatusTest,
    ::testing::Values(
        MultistatusCase{"syncReport",
                        R"(<?xml version="1.0"?><D:multistatus xmlns:D="DAV:"><D:response><D:href>/a/b/1.vcf</D:href>
                        <D:propstat><D:prop><D:getetag>"e1"</D:getetag></D:prop><D:status>HTTP/1.1 200 OK</D:status>
                        </D:propstat></D:response><D:response><D:href>/a/b/2.vcf</D:href><D:status>HTTP/1.1 404 Not
                        Found</D:status></D:response><D:sync-token>tok-2</D:sync-token></D:multistatus>)",
                        true, 2, "/a/b/1.vcf", 0, "\"e1\"", "tok-2"},
        MultistatusCase{"refusedPropstatIsLeftOut",
                        R"(<multistatus xmlns="DAV:"><response><href>/x/</href><propstat><prop><getetag>"g"</getetag>
                        </prop><status>HTTP/1.1 200 OK</status></propstat><propstat><prop><displayname>no</displayname>
                        </prop><status>HTTP/1.1 404 Not Found</status></propstat></response></multistatus>)",
                        true, 1, "/x/", 0, "\"g\"", ""},
        MultistatusCase{"propsOfAFailedPropstatOnly",
                        R"(<d:multistatus xmlns:d="DAV:"><d:response><d:href>/y.vcf</d:href><d:propstat><d:prop>
                        <d:getetag>"h"</d:getetag></d:prop><d:status>HTTP/1.1 403 Forbidden</d:status></d:propstat>
                        </d:response></d:multistatus>)",
                        true, 1, "/y.vcf", 0, "", ""},
        MultistatusCase{"notAMultistatus", R"(<html><body>Login</body></html>)", false, 0, "", 0, "", ""},
        MultistatusCase{"cutShort", R"(<d:multistatus xmlns:d="DAV:"><d:response><d:href>/z)", false, 0, "", 0, "",
                        ""}),
    [](const ::testing::TestParamInfo<MultistatusCase>& info) { return std::string(info.param.name); });

TEST(DavMultistatusTest, readsTheAddressBookPropertiesOfADiscovery) {
    const DavMultistatus parsed = DavMultistatus::parse(
        R"(<multistatus xmlns="DAV:" xmlns:C="urn:ietf:params:xml:ns:carddav"><response><href>/u/</href><propstat>
        <prop><current-user-principal><href>/principals/u/</href></current-user-principal>
        <C:addressbook-home-set><href>/home/u/</href></C:addressbook-home-set>
        <resourcetype><collection/><C:addressbook/></resourcetype><displayname>Friends &amp; family</displayname>
        <C:address-data>BEGIN:VCARD&#13;
FN:Zoë&#13;
END:VCARD&#13;
</C:address-data></prop><status>HTTP/1.1 200 OK</status></propstat></response></multistatus>)");
    ASSERT_TRUE(parsed.ok());
    const DavResource& r = parsed.resources.at(0);
    EXPECT_EQ(r.principal, QStringLiteral("/principals/u/"));
    EXPECT_EQ(r.homeSet, QStringList{QStringLiteral("/home/u/")});
    EXPECT_TRUE(r.isCollection);
    EXPECT_TRUE(r.isAddressBook);
    EXPECT_EQ(r.displayName, QStringLiteral("Friends & family"));
    EXPECT_EQ(r.addressData, QByteArray("BEGIN:VCARD\r\nFN:Zo\xc3\xab\r\nEND:VCARD\r\n"));
}

} // namespace
