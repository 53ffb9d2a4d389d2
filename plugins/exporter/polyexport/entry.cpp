// The library's entry pair: the host creates and destroys the plug-in object through it.
#include <qrx/PluginEntry.h>

#include "Polyexport.h"

QRX_PLUGIN_ENTRY_PAIR(Polyexport)
