/*
 * Answers a web view's actions and loads its pages on a second thread. Handle runs each action
 * under the mutex; Navigate leaves a Load for LoadPages, which downloads it unlocked and hands the
 * page to Finish under the lock again. Each navigation raises generation_, and a load whose number
 * is no longer current is dropped. Whatever alters the picture sets changed_, and the next Render
 * draws a frame only then.
 */
#include "browser-service/BrowserSession.h"

#include "browser-service/FontBook.h"
#include "browser-service/FrameDrawing.h"
#include "browser-service/LoadedPage.h"
#include "browser-service/MasterStylesheet.h"
#include "browser-service/PageDownloader.h"
#include "browser-service/PageFetcher.h"
#include "browser-service/ServiceOutput.h"
#include "sdk/accounts/Base64.h"
#include "sdk/core/Config.h"
#include "sdk/core/Uri.h"

#include <litehtml/litehtml.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace browserservice {

namespace {

int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

const char* YesNo(bool value) { return value ? "yes" : "no"; }

// Compares only the sizes; scroll and pointer set changed_ by themselves in Render, and only if
// they had an effect.
bool SameFrame(const BrowserInformation& a, const BrowserInformation& b) {
    return a.width == b.width && a.height == b.height && a.viewportWidth == b.viewportWidth &&
           a.viewportHeight == b.viewportHeight;
}

int WholeField(const FormFields& fields, const char* name) {
    const auto found = fields.find(name);
    if (found == fields.end()) return -1;
    char* end = nullptr;
    const double value = std::strtod(found->second.c_str(), &end);
    // Rounds down, not towards zero, so -0.5 becomes -1 and stays outside the image, where Click
    // and Press ignore it.
    return std::isfinite(value) && std::abs(value) < 1e6 ? static_cast<int>(std::floor(value)) : -1;
}

}  // namespace

// The downloader is built from the fetcher and the context, so it is declared after both. Pages
// are made with the fonts and the context and must be gone before this is.
struct BrowserSession::Impl {
    explicit Impl(const ServiceSettings& settings, ServiceOutput& output)
        : fonts(settings.font), fetcher(settings.extraCaFile), downloader(fetcher, settings, context, output) {
        context.load_master_stylesheet(MasterStylesheet);
    }
    FontBook fonts;
    PageFetcher fetcher;
    litehtml::context context;
    PageDownloader downloader;
};

BrowserSession::BrowserSession(ServiceSettings settings, ServiceOutput& output, std::string cookiesFile)
    : settings_(std::move(settings)),
      output_(output),
      cookiesFile_(std::move(cookiesFile)),
      impl_(std::make_unique<Impl>(settings_, output_)) {
    cookies_.Load(cookiesFile_);
    // Started last: the thread uses the mutex, the settings and impl_ at once, so they must be
    // complete.
    loader_ = std::thread([this] { LoadPages(); });
}

BrowserSession::~BrowserSession() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Makes the cancel check of a running download true, so that the join below need not wait
        // for the whole page.
        ++generation_;
    }
    wake_.notify_one();
    // The mutex must be free here, because the loader takes it again before it can see stopping_
    // and return.
    loader_.join();
    std::lock_guard lock(mutex_);
    page_.reset();
}

std::optional<std::string> BrowserSession::Handle(const std::string& action, const FormFields& fields) {
    // Held for the whole action. This does not wait for the network, since the loader lets go of
    // the mutex while it downloads.
    std::unique_lock lock(mutex_);
    const auto field = [&](const char* name) {
        const auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    };
    if (action == "render" || action == "open") {
        const BrowserInformation information = BrowserInformation::From(fields);
        // Kept for later loads as well: going back, reloading or following a link sends the agent
        // and headers of the latest render or open.
        userAgent_ = information.userAgent;
        headers_ = information.headers;
        if (action == "open") {
            Navigate(field("url"), Move::Push);
            // The viewport and the wheel count at the next render.
            return std::string();
        }
        return Render(information);
    }
    if (action == "cookies") {
        if (auto added = cookies_.Add(field("cookies")); !added) output_.Print("cookies ignored: " + added.Error());
        else cookies_.Save(cookiesFile_);
    } else if (action == "allowingurls") {
        // The new list replaces the old one as a whole; a text that does not parse leaves the old
        // one in force.
        if (auto urls = ParseTextArray(field("allowingurls"))) allowingUrls_ = std::move(*urls);
        else output_.Print("allowed URLs ignored: " + urls.Error());
    } else if (action == "goback") {
        GoTo(historyIndex_ - 1);
    } else if (action == "goforward") {
        GoTo(historyIndex_ + 1);
    } else if (action == "reload") {
        GoTo(historyIndex_);
    } else if (action == "click") {
        Click(WholeField(fields, "x"), WholeField(fields, "y"));
    } else if (action == "mousedown" || action == "mouseup") {
        Press(WholeField(fields, "x"), WholeField(fields, "y"), action == "mousedown");
    } else if (action == "evaluatejs") {
        // No script engine runs here: the script is answered and not run.
    } else {
        // No value means an unknown action, while an empty body means it was taken, even if it had
        // no effect, such as going back from the first page.
        return std::nullopt;
    }
    return std::string();
}

// The answer has an image line only if something changed, and then the two history lines in any
// case.
std::string BrowserSession::Render(const BrowserInformation& information) {
    if (!shown_ || !SameFrame(*shown_, information)) changed_ = true;
    shown_ = information;
    if (page_) {
        // Comes before the scroll, as the layout sets the page size that ClampScroll measures
        // against.
        if (page_->LayOut(information.viewportWidth, information.viewportHeight)) changed_ = true;
        const int oldX = scrollX_, oldY = scrollY_;
        scrollX_ += static_cast<int>(std::lround(information.scrollDx * ScrollStep));
        // Positive steps go up the page, hence the minus: a scrollDy of -2.5 moves 120 units down.
        scrollY_ -= static_cast<int>(std::lround(information.scrollDy * ScrollStep));
        ClampScroll();
        // Compared after clamping, so turning the wheel at the end of the page costs no new frame.
        if (scrollX_ != oldX || scrollY_ != oldY) changed_ = true;
        if (information.mouseX >= 0 && information.mouseY >= 0) {
            const PagePoint point = ToPage(information.mouseX, information.mouseY);
            litehtml::position::vector redraw;
            if (page_->Document().on_mouse_over(point.x, point.y, point.clientX, point.clientY, redraw)) changed_ = true;
        }
    }
    std::string answer;
    if (changed_) {
        changed_ = false;
        const std::string png = DrawFramePng(page_.get(), information, scrollX_, scrollY_);
        if (!png.empty()) answer += "image:" + Tessera::Accounts::Base64::Encode(png) + "\r\n";
    }
    answer += std::string("cangoback:") + YesNo(historyIndex_ > 0) + "\r\n";
    // With three entries and index 1 both answers are yes; with no history the index is -1 and
    // both are no.
    answer += std::string("cangoforward:") + YesNo(historyIndex_ + 1 < static_cast<int>(history_.size())) + "\r\n";
    return answer;
}

void BrowserSession::ClampScroll() {
    if (!page_ || !shown_) {
        scrollX_ = scrollY_ = 0;
        return;
    }
    // The inner max matters for a page narrower than the viewport: std::clamp needs an upper bound
    // not below the lower one. A page of 1000 in a viewport of 640 scrolls from 0 to 360.
    scrollX_ = std::clamp(scrollX_, 0, std::max(0, page_->Width() - shown_->viewportWidth));
    scrollY_ = std::clamp(scrollY_, 0, std::max(0, page_->Height() - shown_->viewportHeight));
}

// At scale 2 and scrollY_ 100 the pixel (10, 5) is client point (20, 10) and page point (20, 110).
BrowserSession::PagePoint BrowserSession::ToPage(int x, int y) const {
    const float scale = shown_ ? shown_->scale : 1.0f;
    const int clientX = static_cast<int>(std::floor(x * scale));
    const int clientY = static_cast<int>(std::floor(y * scale));
    return {clientX, clientY, clientX + scrollX_, clientY + scrollY_};
}

void BrowserSession::Navigate(const std::string& url, Move move) {
    output_.Print("started: " + url);
    if (!Tessera::Web::Config::IsAllowedBy(allowingUrls_, url)) {
        output_.Print("refused, outside the allowed set: " + url);
        // Makes a load already under way out of date, so its page cannot appear over the blank
        // one. A refused address is not added to the history.
        ++generation_;
        pendingLoad_.reset();
        ShowBlank();
        output_.Print("failed: " + url);
        return;
    }
    if (move == Move::Push) {
        // Drops the entries ahead of the current one: opening a page at index 1 of 4 leaves three
        // entries with the new one at index 2. From the initial -1 it starts with an empty list.
        history_.resize(static_cast<std::size_t>(historyIndex_ + 1));
        history_.push_back(url);
        historyIndex_ = static_cast<int>(history_.size()) - 1;
    }
    // The load carries copies, so the loader can read them without the lock. It replaces one still
    // waiting, and the old page stays up until Finish.
    pendingLoad_ = Load{++generation_, url, userAgent_, headers_, allowingUrls_, cookies_};
    wake_.notify_one();
}

void BrowserSession::GoTo(int historyIndex) {
    if (historyIndex < 0 || historyIndex >= static_cast<int>(history_.size())) return;
    historyIndex_ = historyIndex;
    // The address is a reference into history_. Stay leaves the list alone; with Push the resize
    // could destroy the text in use.
    Navigate(history_[static_cast<std::size_t>(historyIndex)], Move::Stay);
}

void BrowserSession::Click(int x, int y) {
    if (!page_ || x < 0 || y < 0) return;
    const PagePoint point = ToPage(x, y);
    litehtml::element::ptr element = page_->Document().root()->get_element_by_point(point.x, point.y, point.clientX, point.clientY);
    // The point usually hits something inside a link, so the search climbs to the nearest anchor
    // with an href.
    for (; element; element = element->parent()) {
        const char* tag = element->get_tagName();
        if (tag && std::string_view(tag) == "a" && element->get_attr("href")) break;
    }
    if (!element) return;
    const std::string url = page_->Container().Resolve(element->get_attr("href"));
    const auto uri = Tessera::Uri::ParseAbsolute(url);
    const std::string scheme = uri ? uri->Scheme() : std::string();
    // An address that does not parse has an empty scheme and ends here too.
    if (scheme != "http" && scheme != "https") {
        output_.Print("link not followed: " + url);
    } else if (Tessera::Web::Config::IsAllowedBy(allowingUrls_, url)) {
        Navigate(url, Move::Push);
    } else {
        // Only reported on the output; the page shown and the history stay as they are.
        output_.Print("external: " + url);
    }
}

void BrowserSession::Press(int x, int y, bool down) {
    if (!page_ || x < 0 || y < 0) return;
    const PagePoint point = ToPage(x, y);
    litehtml::position::vector redraw;
    litehtml::document& document = page_->Document();
    const bool restyled = down ? document.on_lbutton_down(point.x, point.y, point.clientX, point.clientY, redraw)
                               : document.on_lbutton_up(point.x, point.y, point.clientX, point.clientY, redraw);
    // Set only if the document says the press altered its look, so that a click on plain text
    // draws nothing new.
    if (restyled) changed_ = true;
}

void BrowserSession::ShowBlank() {
    page_.reset();
    scrollX_ = scrollY_ = 0;
    changed_ = true;
}

void BrowserSession::LoadPages() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // The condition is checked before sleeping, so a load left before the thread got here is
        // not missed, and a false wake-up does no harm.
        wake_.wait(lock, [this] { return stopping_ || pendingLoad_; });
        if (stopping_) return;
        // Taken out before unlocking, which leaves the slot free for a navigation that comes
        // during the download.
        const Load load = std::move(*pendingLoad_);
        pendingLoad_.reset();
        lock.unlock();
        // The callbacks run without the mutex: the cookies come from the load's own copy, and
        // generation_ is atomic for the cancel check.
        DownloadRequest request{load.url, load.userAgent, load.headers, load.allowingUrls,
                                [&load](const std::string& url) { return load.cookies.HeaderFor(url, Now()); },
                                [this, generation = load.generation] { return generation_ != generation; }};
        auto download = impl_->downloader.Download(request);
        lock.lock();
        // Checked again under the lock, since a navigation may have come just as the download
        // ended. If load 3 returns when the generation is 4, its page or error is dropped.
        if (load.generation != generation_) continue;
        if (!download) {
            Finish(load, nullptr, download.Error());
            continue;
        }
        // Fonts are opened and measured under the lock: the drawing uses them too.
        Finish(load, std::make_unique<LoadedPage>(std::move(*download), impl_->fonts, impl_->context), {});
    }
}

// Needs the mutex held and a load that is still current. Blanking first puts the scroll back to
// the top and asks for a new frame, whether the load worked or failed.
void BrowserSession::Finish(const Load& load, std::unique_ptr<LoadedPage> page, const std::string& failure) {
    ShowBlank();
    if (!page) {
        output_.Print("load failed: " + failure);
        output_.Print("failed: " + load.url);
        return;
    }
    page_ = std::move(page);
    output_.Print("finished: " + load.url);
}

}  // namespace browserservice
