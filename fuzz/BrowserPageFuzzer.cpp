// What reaches the browser service from outside: the first byte picks the input, the rest is it. 0: a
// page, laid out and drawn with the page font; 1: a picture of a page; 2: the JSON of the "headers",
// "allowingurls" and "cookies" fields; 3: a form of browser information fields ("name=value" lines).

#include "browser-service/BrowserFields.h"
#include "browser-service/CookieJar.h"
#include "browser-service/FontBook.h"
#include "browser-service/FrameDrawing.h"
#include "browser-service/LoadedPage.h"
#include "browser-service/MasterStylesheet.h"
#include "browser-service/PageDownloader.h"
#include "browser-service/PagePicture.h"
#include "browser-service/ServiceSettings.h"

#include <litehtml/litehtml.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace {

void Page(std::string_view text) {
    static browserservice::FontBook fonts(browserservice::ServiceSettings{}.font);
    static litehtml::context context = [] {
        litehtml::context made;
        made.load_master_stylesheet(browserservice::MasterStylesheet);
        return made;
    }();
    browserservice::PageDownload download{"https://127.0.0.1/page", std::string(text), {}};
    browserservice::LoadedPage page(std::move(download), fonts, context);
    browserservice::FormFields fields{{"viewportwidth", "160"}, {"viewportheight", "120"}, {"width", "160"}, {"height", "120"}};
    const browserservice::BrowserInformation information = browserservice::BrowserInformation::From(fields);
    page.LayOut(information.viewportWidth, information.viewportHeight);
    (void)browserservice::DrawFramePng(&page, information, 0, page.Height() / 2);
}

void Fields(std::string_view text) {
    (void)browserservice::ParseTextObject(text);
    (void)browserservice::ParseTextArray(text);
    browserservice::CookieJar jar;
    if (jar.Add(text)) (void)jar.HeaderFor("https://127.0.0.1:8443/a/b", 0);
}

void Form(std::string_view text) {
    browserservice::FormFields fields;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) fields[line.substr(0, equals)] = line.substr(equals + 1);
    }
    (void)browserservice::BrowserInformation::From(fields);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
    case 0:
        Page(text);
        break;
    case 1:
        (void)browserservice::PagePicture::Decode(text);
        break;
    case 2:
        Fields(text);
        break;
    default:
        Form(text);
        break;
    }
    return 0;
}
