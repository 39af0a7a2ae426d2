/* The library's own registration: entry points an installer or a host
 * calls to register and unregister the control, to get its factory, and to
 * ask whether the library may be unloaded.
 *
 * The record is a JSON file named after the ProgID ("Moravel.GridEntry.json")
 * in the registry folder: $MORAVEL_REGISTRY_DIR when set, else the
 * "RegistryFolder" setting of Moravel's settings file, else
 * $XDG_DATA_HOME/moravel/registry. Registration only writes data; nothing
 * read from the folder is ever run. */
#pragma once

#include "moravel_global.h"

#ifdef __cplusplus
extern "C" {
#endif

#define MORAVEL_PROGID "Moravel.GridEntry"

enum {
    MORAVEL_OK = 0,
    MORAVEL_E_WRITE = -1,   /* the record could not be written */
    MORAVEL_E_REMOVE = -2,  /* the record could not be removed */
    MORAVEL_E_FOLDER = -3   /* no registry folder could be made */
};

typedef struct MoravelClassFactory {
    int version; /* 1 */
    /* A new GridEntry (a QWidget *) under the given parent (a QWidget *, or null). */
    void *(*createInstance)(void *parent);
    /* Keeps the library loaded while non-zero locks are held (1 lock, 0 unlock). */
    void (*lockServer)(int lock);
} MoravelClassFactory;

MORAVEL_EXPORT int moravel_register_server(void);
MORAVEL_EXPORT int moravel_unregister_server(void);
/* The factory of the class with this ProgID, or null for any other. */
MORAVEL_EXPORT const MoravelClassFactory *moravel_get_class_object(const char *progId);
/* 1 when no control of the library is alive and no lock is held. */
MORAVEL_EXPORT int moravel_can_unload_now(void);

#ifdef __cplusplus
}
#endif
