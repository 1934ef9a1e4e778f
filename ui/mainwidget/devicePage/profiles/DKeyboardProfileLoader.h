#pragma once

class DDevicePage;

// Makes one App-mode profile of the current keyboard the page's current
// one: the assignment marks on the key caps, the name, the profile every
// key-function page edits, and the key and side lighting.
class DKeyboardProfileLoader
{
public:
    explicit DKeyboardProfileLoader(DDevicePage &page) : m_page(page) {}

    void load(int profileIndex);

private:
    void markAssignedKeys(const char *key);
    void givePagesTheProfile();
    void applyKeyZone(const char *key);
    void applySideZone(const char *key);

    DDevicePage &m_page;
};
