#pragma once

// Defines a plug-in library's entry pair for the plug-in class `PluginClass`:
// createPlugin makes the object and stores it through the given address (null when it could
// not be made), destroyPlugin deletes it and nulls the pointer; both always answer 0.

#include <qrx/Api.h>
#include <qrx/IPlugin.h>

#define QRX_PLUGIN_ENTRY_PAIR(PluginClass)                      \
    QRX_PLUGIN_ENTRY int createPlugin(qrx::IPlugin** plugin) {  \
        if (!plugin)                                            \
            return 0;                                           \
        try {                                                   \
            *plugin = new PluginClass();                        \
        } catch (...) { /* no exception may reach the host */   \
            *plugin = nullptr;                                  \
        }                                                       \
        return 0;                                               \
    }                                                           \
    QRX_PLUGIN_ENTRY int destroyPlugin(qrx::IPlugin** plugin) { \
        if (plugin && *plugin) {                                \
            delete *plugin;                                     \
            *plugin = nullptr;                                  \
        }                                                       \
        return 0;                                               \
    }
