#pragma once

class DDevicePage;

// Makes one App-mode profile of the current mouse the page's current one:
// the button captions, the profile every key-function page and mouse view
// edits, the DPI levels, the report rate, the three zone effects and the
// light synchronize state, each sent to the mouse.
class DMouseProfileLoader
{
public:
    explicit DMouseProfileLoader(DDevicePage &page) : m_page(page) {}

    void load(int profileIndex);

private:
    void givePagesTheProfile();
    void applyReportRate(const char *key);
    void applyZones(const char *key);

    DDevicePage &m_page;
};
