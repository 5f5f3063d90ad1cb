#pragma once

#include "ScriptedMessages.h"
#include "core/contacts/ContactWorkCopy.h"
#include "core/settings/SettingsStore.h"
#include "ui/editor/EditorPage.h"

#include <QImage>

// What the contact editor gives a page, for a page made on its own: a working copy, the scripted
// answers, settings and an empty company logo. reset() starts every test afresh.
struct EditorPageRig {
    ContactWorkCopy copy;
    SettingsStore settings;
    QImage logo;
    EditorPageContext context{copy, g_messages, settings, logo};

    void reset() {
        g_messages.clear();
        copy = ContactWorkCopy();
        settings = SettingsStore();
        logo = QImage();
    }
};
