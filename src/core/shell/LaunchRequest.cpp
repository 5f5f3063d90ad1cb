/*
 * Reads the command line into a LaunchRequest and supplies the texts for its help and version
 * options. Parsing only records what was asked for; printing, exiting and opening the file are
 * left to the caller.
 */
#include "core/shell/LaunchRequest.h"

#include "core/shell/ProgramVersion.h"

// The list must not include the program's own path, which would be taken as the file.
LaunchRequest LaunchRequest::parse(const QStringList& arguments) {
    LaunchRequest request;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            request.helpWanted = true;
        else if (argument == QLatin1String("--version"))
            request.versionWanted = true;
        else if (!argument.startsWith(u'-') && request.file.isEmpty())
            request.file = argument;
    }
    return request;
}

// The option list is kept by hand, so a change to the options has to be repeated here.
QString LaunchRequest::usageText() {
    return QStringLiteral("Usage: quorvin [OPTION]... [FILE.qrv]\n"
                          "A personal contact manager. Opens FILE, or the last contact file when none is given.\n"
                          "When Quorvin is already running, FILE is opened in that window.\n"
                          "\n"
                          "Options:\n"
                          "  -nosplash        start without the splash picture\n"
                          "  -win98_menus     plain menus and toolbars\n"
                          "  -office_menus    flat, light menus and toolbars\n"
                          "  -winxp_menus     blue-tinted menus and toolbars\n"
                          "  -h, --help       show this text and exit\n"
                          "  --version        show the version and exit\n"
                          "\n"
                          "Contact files can also be read and checked from scripts with quorvin-cli(1).\n");
}

QString LaunchRequest::versionText() {
    // Ends in a line break as the usage text does, so both can be printed as they are.
    return ProgramVersion::productLine() + u'\n';
}
