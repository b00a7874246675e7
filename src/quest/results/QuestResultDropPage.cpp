#include "quest/results/QuestResultDropPage.h"

QuestResultDropPage* QuestResultDropPage::Create() {
    return CreateView<QuestResultDropPage>(BundlePath, TemplatePath);
}
