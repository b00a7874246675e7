#pragma once
// The steps of the full master-data load, for the load itself and for its read-ahead.

#include "engine/Result.h"

#include <string>
#include <vector>

struct MasterDataStore;
class MasterTables;

/// Every table the steps read, in their order: what a MasterTables of the load extracts.
std::vector<std::string> MasterDataStepFiles();
/// Runs the steps in their fixed order into the store. A step reads its tables into the collections
/// (any store, any thread), then, with builds, builds what lives outside them (main thread only): the
/// rank and equipment-group seams, the guest users and the quest tree of SaveData. The first thing a
/// step throws ends the run with its message.
engine::Result<void> RunMasterDataSteps(MasterDataStore& store, MasterTables& tables, bool builds);
/// The builds alone, in the steps' order, for collections read without them. Main thread.
engine::Result<void> RunMasterDataBuilds();
