#pragma once

class DDevicePage;

// The page's looks and language: the theme's sheets, fonts and side-menu
// colours put on the page's own form and handed on to every sub-page and
// view, and the texts made again on a language change with the chosen
// side-menu buttons and the device and profile captions kept. The sheet
// texts themselves are DDevicePageTheme's. The page's members of the same
// names forward here.
class DDevicePageStyle
{
public:
    explicit DDevicePageStyle(DDevicePage &page) : m_page(page) {}

    // Room for captions the form's fixed widths cannot hold in every
    // language: spacers give way to the captions beside them, and the
    // captions of fixed bars are cut short with the whole text in their
    // tool tips. Once, after the form is built.
    void fitCaptions();
    // The page's buttons that the form leaves without focus (the side menus,
    // the tabs, the switches) are reached with Tab; the pointer still gives
    // them none; Tab leaves the text boxes. Once, after the key pages are made.
    void openToKeyboard();
    void applyTheme();
    void applyFormSheets();
    void applyProfileSheets();
    void applySideMenuColors();
    void retranslate();
    void reloadMouseButtonCaptions();

private:
    void keepFn1KeyWhole();

    // The width the form gives the button that sets the FN1 key.
    static constexpr int kFn1KeyWidth = 110;
    DDevicePage &m_page;
};
