/*
 * Answers the default template load with a failure that names the bundle; the template path plays
 * no part.
 */
#include "shell/ViewBundles.h"

#include "engine/ViewTemplate.h"

engine::Result<std::shared_ptr<engine::ViewTemplate>> ViewBundles::LoadTemplate(const std::string& bundlePath,
                                                                               const std::string& /*templatePath*/) {
    return engine::Fail("no bundle cache: cannot load " + bundlePath);
}
