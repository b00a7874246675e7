#pragma once
// The popup that fetches one batch of files into the cache folder, waits for every answer, turns the
// answers into one result code and runs the handler registered for it.

#include "content/download/DownloadBatch.h"
#include "shell/PopupBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class WaitingAnimation;

class DownloadIndicator final : public PopupBase {
public:
    using Action = DownloadBatch::Action;

    static constexpr const char* BundlePath = "Download/UiPopup/Pack_DownloadIndicator";
    static constexpr const char* TemplatePath = "DownloadIndicator.prefab";
    static constexpr const char* DEFAULT_ERROR_MESSAGE = "予期せぬエラーが発生しました。";
    /// Seconds; the network layer cuts it to its maximum of the moment the request is made.
    static constexpr float RequestTimeout = 180;
    /// Megabytes of free storage a batch needs.
    static constexpr int64_t RequiredFreeMegabytes = 102;

    /// One GET per URL into the cache folder under the URL's last segment, which must be a file hash.
    /// A 2xx answer counts only when check (when given) accepts the file; otherwise the file is deleted
    /// and the answer counts as 400. nullptr (logged) when the template cannot be loaded.
    static DownloadIndicator* Create(const std::vector<std::string>& urls, bool backCover,
                                     DownloadBatch::FileCheck check = {});
    /// The view alone, without requests.
    static DownloadIndicator* Create(bool backCover);
    /// A new indicator over the failed one's requests and handler table; answers start afresh.
    static DownloadIndicator* CreateForRetry(const DownloadIndicator& failed);

    /// The handler of None; one per handler table.
    void SetSuccessAction(Action action);
    DownloadErrorCode ErrorCode() const { return errorCode_; }
    const std::string& ErrorMessage() const { return errorMessage_; }
    /// Accepted 2xx answers over the number of requests, 0 to 1.
    float GetProgress() const;
    /// Builds and shows the retry indicator of this batch; safe to call after this one is gone. When
    /// the indicator cannot be made, the system-error popup leads to the title instead.
    std::function<void()> RetryAction() const;
    const std::shared_ptr<DownloadBatch>& Batch() const { return batch_; }

    DownloadIndicator();
    ~DownloadIndicator() override;

    std::string InAnimationFileName() const override { return {}; }
    std::string InAnimationTag() const override { return {}; }
    std::string OutAnimationFileName() const override { return {}; }
    std::string OutAnimationTag() const override { return {}; }

protected:
    void OnAfterAppear() override;
    void OnAfterDisappear() override;
    void OnDestroy() override;

private:
    struct Answer {
        int32_t status;
        std::string errorText;
    };

    static DownloadIndicator* CreateOver(std::shared_ptr<DownloadBatch> batch, bool backCover);
    engine::Routine Connect();
    void Arrive(std::size_t index, int32_t status, std::string errorText, bool throughErrorHandler);
    void DetachHandlers();
    void Evaluate();

    std::shared_ptr<DownloadBatch> batch_;
    std::vector<Answer> responses_;
    std::unique_ptr<WaitingAnimation> waiting_;
    std::string errorMessage_ = DEFAULT_ERROR_MESSAGE;
    DownloadErrorCode errorCode_ = DownloadErrorCode::None;
    bool sent_ = false;
    bool evaluated_ = false;
};
