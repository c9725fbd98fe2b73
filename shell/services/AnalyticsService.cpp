/*
 * Holds the process-wide service pointer that Get fills on demand and Install swaps, along with
 * the text conversions for status and configuration values.
 */
#include "shell/services/AnalyticsService.h"

#include "shell/services/LocalAnalyticsService.h"

namespace services {

namespace {
// Returned by reference so that Get and Install change the same slot, which has no lock.
std::shared_ptr<AnalyticsService>& Installed() {
  static std::shared_ptr<AnalyticsService> service;
  return service;
}
}  // namespace

std::string_view ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a number cast to the enum that matches no enumerator.
  return "UnavailableOther";
}

// The match is exact: "True" or " 1" gives false.
bool ConfigValue::BooleanValue() const { return text == "true" || text == "1"; }

std::shared_ptr<AnalyticsService> AnalyticsService::Get() {
  auto& service = Installed();
  if (!service) service = std::make_shared<LocalAnalyticsService>();
  return service;
}

void AnalyticsService::Install(std::shared_ptr<AnalyticsService> service) {
  // Keeps the previous service alive until the new one is in the slot, so its destructor never
  // runs in mid-assignment.
  auto old = std::move(Installed());
  Installed() = std::move(service);
}

}  // namespace services
