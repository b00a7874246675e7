#include "roster/alchemy/AlchemyAnswer.h"

#include "net/ResponseData.h"

std::shared_ptr<SaveEquipment> AlchemyAnswer::Result(const net::wire::ResponseData&) { return nullptr; }

AlchemyAnswer::Applied AlchemyAnswer::Apply(Kind, const net::wire::ResponseData&, const std::vector<int32_t>&) { return {}; }
