/*
 * Supplies the fixed HTML the card shows when there is no contact page, built in code so that it
 * needs no theme file.
 */
#include "core/card/CardTexts.h"

namespace CardTexts {

QString missingPageHtml() {
    return QStringLiteral(
        "<body bgcolor=\"efefef\" text=\"030303\" leftmargin=20 marginwidth=20><p><font size=2>Contact Record Form "
        "Card file cannot be found.<br>It has either been moved to a different folder or deleted from it's default "
        "location.<br><br>Please reinstall Quorvin to the same folder to fix this problem.</font><br></p></body>");
}

QString emptyCardHtml(EmptyCardReason reason) {
    // Each reason picks a message and a picture together. The "res:" names are those
    // CardPictureSources::resolve() recognises, so a change of spelling has to be made in both
    // places.
    const bool noContacts = reason == EmptyCardReason::NoContactsInFolder;
    // Both texts go into one arg() call, which fills %1 and %2 in a single pass. The "100%" before
    // a quote is no place marker and stays as it is.
    return QStringLiteral("<body bgcolor=\"#FFFFFF\" text=\"#000000\"><table width=\"100%\" border=\"0\" "
                          "cellspacing=\"5\" cellpadding=\"5\"><tr><td align=\"center\" valign=\"middle\"><p><font "
                          "face=\"Verdana\" size=\"2\">%1</font></p></td></tr><tr><td align=\"center\" "
                          "valign=\"middle\"><p><img src=\"%2\"></p></td></tr></table></body>")
        .arg(noContacts ? QStringLiteral("There are no records in this folder to display")
                        : QStringLiteral("No records selected to display"),
             noContacts ? QStringLiteral("res:j2.jpg") : QStringLiteral("res:j1.jpg"));
}

} // namespace CardTexts
