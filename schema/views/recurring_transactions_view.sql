-- Recurring-transaction definitions with their category's title, type and icon and the
-- subcategory's title.
CREATE VIEW recurring_transactions_view AS
SELECT
  r.id, r.created_at, r.user_id, r.wallet_id, r.item, r.amount, r.type, r.note,
  r.message_in, r.message_out, r.original_amount, r.original_currency,
  r.interval_unit, r.interval_value, r.next_date, r.next_occurrence, r.timezone,
  r.category_id, c.title AS category_title, c.type AS category_type, c.icon_image_url AS category_icon_image_url,
  r.subcategory_id, sc.title AS subcategory_title
FROM recurring_transactions r
LEFT JOIN category c ON c.id = r.category_id
LEFT JOIN subcategory sc ON sc.id = r.subcategory_id;
