#pragma once

// Hands the heap's free pages back to the system. Start-up builds and drops
// much (the font database, decoded images, parsed XML, style sheets); the C
// library keeps what was freed mapped until asked, so the program's resident
// memory stays at its start-up peak without this.
class HeapTrim
{
public:
    // Returns whether memory went back; never frees anything in use.
    static bool releaseFree();
};
