-- One row per budget and category it covers: the budget's linked categories, or its own
-- category when it has no links, with the category's title, type and icon and the budget
-- wallet's name and currency.
CREATE VIEW budget_category_links_flat_view AS
SELECT
  b.id AS budget_id, b.title AS budget_title, b.amount AS budget_amount, b.recurrence AS budget_recurrence,
  b.start_date AS budget_start_date, b.created_at, b.user_id, b.wallet_id,
  c.id AS category_id, c.title AS category_title, c.type AS category_type, c.icon_image_url AS category_icon_url,
  w.name AS wallet_name, w.currency_code, w.currency_symbol
FROM budget b
JOIN (SELECT budget_id, category_id FROM budget_category_links
      UNION ALL
      SELECT x.id, x.category_id FROM budget x
      WHERE x.category_id IS NOT NULL AND NOT EXISTS (SELECT 1 FROM budget_category_links y WHERE y.budget_id = x.id)
     ) bc ON bc.budget_id = b.id
LEFT JOIN category c ON c.id = bc.category_id
LEFT JOIN wallet w ON w.id = b.wallet_id;
