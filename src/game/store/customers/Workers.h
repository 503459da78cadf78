#pragma once

// The guests' types, declared once and offered under their short names.
namespace Tolvane {

namespace Brimwork::Workers {
class CouchCustomer;
class Customer;
class CustomerAssigner;
class CustomerManager;
}  // namespace Brimwork::Workers

using Brimwork::Workers::CouchCustomer;
using Brimwork::Workers::Customer;
using Brimwork::Workers::CustomerAssigner;
using Brimwork::Workers::CustomerManager;

}  // namespace Tolvane
