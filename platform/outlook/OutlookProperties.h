#pragma once

// The kinds of Outlook item and the names of their properties.

enum class OutlookKind { Contact, Appointment, Note, Task };

enum class OutlookText {
    Body,
    // Appointments, notes and tasks. Writing a note's body makes its first line the subject.
    Subject,
    Location,
    // Contacts
    LastName,
    FirstName,
    MiddleName,
    Title,
    Suffix,
    CompanyName,
    Department,
    OfficeLocation,
    JobTitle,
    Profession,
    AssistantName,
    ReferredBy,
    HomeAddressStreet,
    HomeAddressCity,
    HomeAddressState,
    HomeAddressPostalCode,
    HomeAddressCountry,
    BusinessAddressStreet,
    BusinessAddressCity,
    BusinessAddressState,
    BusinessAddressPostalCode,
    BusinessAddressCountry,
    PrimaryTelephoneNumber,
    HomeTelephoneNumber,
    MobileTelephoneNumber,
    BusinessTelephoneNumber,
    BusinessFaxNumber,
    Email1Address,
    Email2Address,
    PersonalHomePage,
    InternetFreeBusyAddress,
};

enum class OutlookDate {
    LastModificationTime,
    // Contacts
    Birthday,
    Anniversary,
    // Appointments
    Start,
    End,
    // Tasks
    StartDate,
    DueDate,
    DateCompleted,
};

enum class OutlookImportance { Low, Normal, High };

/// Cancelled is found only in the files of other programs.
enum class OutlookTaskStatus { NotStarted, InProgress, Complete, Waiting, Deferred, Cancelled };
