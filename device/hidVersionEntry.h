#pragma once

// One version entry of the information query: key "<count>-<chip><number>
// <kind><vendor code>,<model>", value "<version>---<build date and time>".
struct hidVersionEntry
{
    char key[128] = {};
    char value[128] = {};
};
